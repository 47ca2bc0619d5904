#include "core/utils/text_edits.h"
#include "text_printers.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(TextEdits, RangesAreClampedSortedAndMerged)
{
    const QString text = u"0123456789abcdefghij"_qs;
    const struct
    {
        QList<TextRange> ranges;
        QString result;
    } cases[] = {
        {{{5, 10}, {8, 12}}, u"01234cdefghij"_qs},
        {{{10, 12}, {5, 10}}, u"01234cdefghij"_qs}, // touching ranges merge too
        {{{-5, 3}, {18, 200}}, u"3456789abcdefgh"_qs},
        {{{0, 20}}, u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextEdits::removeRanges(text, c.ranges), c.result);

    // Nothing left to remove: the text comes back untouched, untidied.
    const QString untidy = u"  deux  espaces !\n\n\n\nfin  "_qs;
    EXPECT_EQ(TextEdits::removeRanges(untidy, {{12, 5}, {3, 3}, {40, 50}}), untidy);
    EXPECT_EQ(TextEdits::removeRanges(untidy, {}), untidy);
}

TEST(TextEdits, SeamsAreTidied)
{
    const auto remove = [](const QString& text, const QString& passage) {
        const qint64 at = text.indexOf(passage);
        return TextEdits::removeRanges(text, {{at, at + passage.size()}});
    };
    const struct
    {
        QString text;
        QString passage;
        QString result;
    } cases[] = {
        {u"Il pleut. Il vente. Il neige."_qs, u"Il vente."_qs, u"Il pleut. Il neige."_qs},
        {u"Il est là maintenant."_qs, u"maintenant"_qs, u"Il est là."_qs},
        {u"Un.\n\nDeux.\n\nTrois."_qs, u"Deux."_qs, u"Un.\n\nTrois."_qs},
        {u"Un.\n\nDeux.\n\n\n\nTrois."_qs, u"Deux."_qs, u"Un.\n\nTrois."_qs},
        {u"Titre\n\nTexte."_qs, u"Titre"_qs, u"Texte."_qs},
        {u"Texte.\n\nFin  \n"_qs, u"Fin"_qs, u"Texte."_qs},
        {u"a \t[x] \tb"_qs, u"[x]"_qs, u"a b"_qs},
        {u"Fin. [x]\t\nSuite"_qs, u"[x]"_qs, u"Fin.\nSuite"_qs},
        {u"Il dit [x] » puis"_qs, u"[x]"_qs, u"Il dit» puis"_qs},
        {u"mot\t[x]."_qs, u"[x]"_qs, u"mot\t."_qs}, // only spaces go before punctuation
        {u"collé[x]ici"_qs, u"[x]"_qs, u"colléici"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(remove(c.text, c.passage), c.result) << c.text.toStdString();
}

TEST(TextEdits, SpacingAwayFromTheSeamsIsKept)
{
    // French spacing before punctuation, double spaces, blank lines and the text's own leading
    // and trailing white space all stay where nothing was removed.
    const QString text = u"  Vraiment ? Oui !  Le mot inutile reste : fin ; oui.\n\n\n\nSuite…  "_qs;
    const qint64 at = text.indexOf(u"inutile "_qs);
    EXPECT_EQ(TextEdits::removeRanges(text, {{at, at + 8}}),
              u"  Vraiment ? Oui !  Le mot reste : fin ; oui.\n\n\n\nSuite…  "_qs);

    // Two removals in one run of white space are tidied as one seam.
    const QString two = u"Un [a] [b] deux"_qs;
    EXPECT_EQ(TextEdits::removeRanges(two, {{3, 6}, {7, 10}}), u"Un deux"_qs);
}
