/*
 * Pins the French wording, number formats and markup that the reading screens show. The functions
 * take plain values and return finished results, so the tests compare them directly and need no
 * fixture. Text from a document is escaped before tags are put around the match, and lengths and
 * positions count UTF-16 units of the raw text.
 */
#include "features/reader/reader_texts.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace lirafon;

TEST(ReaderTextsTest, TheParagraphSubtitleKeeps120UnitsAndNeverHalvesASurrogatePair)
{
    const QString a120(120, u'a');
    const QString emoji = u"\U0001F600"_qs; // two UTF-16 units
    struct Case
    {
        QString text;
        QString expected;
    };
    // The limit applies before the ellipsis is added, so a cut text can have 121 units. After 119
    // letters the pair would occupy units 119 and 120, across the cut at 120, so the text ends at
    // 119; after 118 letters it ends exactly at the cut.
    const Case cases[] = {
        {a120, a120},
        {a120 + u'b', a120 + u'…'},
        // The pair straddles the cut: it goes whole.
        {QString(119, u'a') + emoji + u'z', QString(119, u'a') + u'…'},
        // The pair ends at the cut: it stays.
        {QString(118, u'a') + emoji + u'z', QString(118, u'a') + emoji + u'…'},
        {QString(118, u'a') + emoji, QString(118, u'a') + emoji},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReaderTexts::paragraphSubtitle(c.text), c.expected) << c.text.size();
}

TEST(ReaderTextsTest, TheSnippetShowsMarkupAsWrittenWithOnlyTheMatchInBold)
{
    // The match is given in raw positions: 17 and 19 enclose "ab", which follows the 17 characters
    // of "<img src=x> & <b>".
    const QString markup = ReaderTexts::snippetMarkup(u"<img src=x> & <b>ab</b>"_qs, 17, 19, QColor(u"#123456"_qs));
    EXPECT_EQ(markup, u"&lt;img src=x&gt; &amp; &lt;b&gt;<b><font color=\"#123456\">ab</font></b>&lt;/b&gt;"_qs);
    // A match outside the snippet is held to it.
    EXPECT_EQ(ReaderTexts::snippetMarkup(u"abc"_qs, 2, 9, Qt::black), u"ab<b><font color=\"#000000\">c</font></b>"_qs);
}

TEST(ReaderTextsTest, CountedTextsTakeThePluralFromTwoOn)
{
    EXPECT_EQ(ReaderTexts::tabLabel(AnnotationKind::bookmark, 3), u"Marque-pages (3)"_qs);
    EXPECT_EQ(ReaderTexts::tabLabel(AnnotationKind::note, 0), u"Notes (0)"_qs);
    EXPECT_EQ(ReaderTexts::emptyTitle(AnnotationKind::bookmark), u"Aucun marque-page"_qs);
    EXPECT_EQ(ReaderTexts::emptyTitle(AnnotationKind::highlight), u"Aucun surlignage"_qs);
    EXPECT_EQ(ReaderTexts::emptyTitle(AnnotationKind::note), u"Aucune note"_qs);

    struct Case
    {
        bool searchable;
        bool selecting;
        qsizetype chosen;
        qsizetype hits;
        QString summary;
    };
    // The number chosen decides the agreement, not the total: 1 of 12 is singular. Without a
    // searchable query the hint wins over the counts.
    const Case summaries[] = {
        {false, true, 2, 5, u"Recherche insensible aux accents et aux majuscules."_qs},
        {true, true, 0, 5, u"Aucune occurrence cochée."_qs},
        {true, true, 1, 12, u"1 sur 12 cochée."_qs},
        {true, true, 3, 12, u"3 sur 12 cochées."_qs},
        {true, false, 0, 0, u"Aucune occurrence."_qs},
        {true, false, 0, 1, u"1 occurrence."_qs},
        {true, false, 0, 2, u"2 occurrences."_qs},
    };
    for (const Case& c : summaries)
        EXPECT_EQ(ReaderTexts::searchSummary(c.searchable, c.selecting, c.chosen, c.hits), c.summary);

    EXPECT_EQ(ReaderTexts::removeButtonLabel(0), u"Retirer"_qs);
    EXPECT_EQ(ReaderTexts::removeButtonLabel(3), u"Retirer (3)"_qs);
    EXPECT_EQ(ReaderTexts::removalQuestion(1), u"Retirer 1 passage ?"_qs);
    EXPECT_EQ(ReaderTexts::removalQuestion(2), u"Retirer 2 passages ?"_qs);
    EXPECT_EQ(ReaderTexts::removedMessage(1), u"1 passage retiré."_qs);
    EXPECT_EQ(ReaderTexts::removedMessage(3), u"3 passages retirés."_qs);
    EXPECT_EQ(ReaderTexts::chapterSubtitle(1), u"Ce document n’est pas découpé en chapitres."_qs);
    EXPECT_EQ(ReaderTexts::chapterSubtitle(2), u"2 chapitres"_qs);
}

TEST(ReaderTextsTest, ValueLabelsAndTheShareReadOfAChapter)
{
    EXPECT_EQ(ReaderTexts::textScaleLabel(1.0), u"100 %"_qs);
    EXPECT_EQ(ReaderTexts::textScaleLabel(2.0), u"200 %"_qs);
    // Rounded to a whole percent, so a small floating-point error does not show.
    EXPECT_EQ(ReaderTexts::textScaleLabel(1.1500001), u"115 %"_qs);
    EXPECT_EQ(ReaderTexts::lineHeightLabel(1.6), u"1.6"_qs);
    EXPECT_EQ(ReaderTexts::lineHeightLabel(2.0), u"2.0"_qs);

    EXPECT_DOUBLE_EQ(ReaderTexts::progressIn(100, 200, 150), 0.5);
    EXPECT_DOUBLE_EQ(ReaderTexts::progressIn(100, 200, 50), 0.0);
    EXPECT_DOUBLE_EQ(ReaderTexts::progressIn(100, 200, 900), 1.0);
    // An empty chapter has no length to divide by and counts as unread.
    EXPECT_DOUBLE_EQ(ReaderTexts::progressIn(100, 100, 100), 0.0);
}
