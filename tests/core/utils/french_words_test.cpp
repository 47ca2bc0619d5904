#include "core/utils/french_words.h"
#include "text_printers.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(FrenchWords, FoldLowerCasesAndDropsFrenchAccents)
{
    const struct
    {
        QString word;
        QString folded;
    } cases[] = {
        {u"Œuvre"_qs, u"oeuvre"_qs},
        {u"Ça"_qs, u"ca"_qs},
        {u"ã"_qs, u"ã"_qs},         // outside the vocabulary table
        {u"l’Été"_qs, u"l’ete"_qs}, // the typographic apostrophe stays
        {u"ÉLÈVE Ïle Ÿ Æsir Ñu"_qs, u"eleve ile y aesir nu"_qs},
        {u"İ"_qs, u"i\u0307"_qs}, // lower-casing itself may lengthen a word
        {u"𐐀"_qs, u"𐐨"_qs},       // supplementary letters lower-case too
        {u""_qs, u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrenchWords::fold(c.word), c.folded) << c.word.toStdString();
}
