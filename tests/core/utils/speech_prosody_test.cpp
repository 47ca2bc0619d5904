#include "core/utils/speech_prosody.h"
#include "text_printers.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(SpeechProsody, ForEngineJoinsOnlyLinesInsideAParagraph)
{
    const struct
    {
        QString text;
        QString spoken;
    } cases[] = {
        {u"ligne\nsuite"_qs, u"ligne suite"_qs},
        {u"Fin.\nSuite"_qs, u"Fin.\nSuite"_qs},
        {u"Titre\n\nTexte"_qs, u"Titre\n\nTexte"_qs},
        {u"Titre \t\r\n \nTexte"_qs, u"Titre \t\r\n \nTexte"_qs}, // blank line after spaces
        {u"« Oui »\nnon"_qs, u"« Oui »\nnon"_qs},                 // a closing quote ends it
        {u"Liste :  \nun"_qs, u"Liste :  \nun"_qs},               // spaces before are skipped
        {u"\nDébut"_qs, u"\nDébut"_qs},                           // nothing before it
        {u"un mot\rcoupé"_qs, u"un mot coupé"_qs},
        // In CRLF text the carriage return is followed by a line feed and stays; the line feed
        // itself joins the lines.
        {u"ligne\r\nsuite"_qs, u"ligne\r suite"_qs},
    };
    for (const auto& c : cases) {
        const QString spoken = SpeechProsody::forEngine(c.text);
        EXPECT_EQ(spoken, c.spoken) << c.text.toStdString();
        EXPECT_EQ(spoken.size(), c.text.size());
    }
}

TEST(SpeechProsody, UnitsAreSentencesWithTheirPauseWeights)
{
    using U = SpeechUnit;
    const struct
    {
        QString text;
        qint64 base;
        QList<U> units;
    } cases[] = {
        {u"Il pleut. « Viens ! » dit-il."_qs,
         100,
         {U{100, u"Il pleut."_qs, 1.0}, U{109, u" « Viens ! »"_qs, 1.0}, U{121, u" dit-il."_qs, 1.0}}},
        {u"3.5 litres"_qs, 0, {U{0, u"3.5 litres"_qs, 1.0}}},
        {u"Fin.\n\nSuite"_qs, 40, {U{40, u"Fin."_qs, 1.6}, U{44, u"\n\nSuite"_qs, 1.0}}},
        {u"Fin. \r\n \t\nSuite"_qs, 0, {U{0, u"Fin."_qs, 1.6}, U{4, u" \r\n \t\nSuite"_qs, 1.0}}},
        {u"Note : voici ; fin"_qs, 0, {U{0, u"Note :"_qs, 0.6}, U{6, u" voici ;"_qs, 0.6}, U{14, u" fin"_qs, 1.0}}},
        {u"Attends…\tbon?"_qs, 0, {U{0, u"Attends…"_qs, 1.0}, U{8, u"\tbon?"_qs, 1.0}}},
        // Closing characters join the sentence; spaces between them are kept inside, the ones
        // after the last are not.
        {u"Il dit : « oui. » ) Après"_qs,
         0,
         {U{0, u"Il dit :"_qs, 0.6}, U{8, u" « oui. » )"_qs, 1.0}, U{19, u" Après"_qs, 1.0}}},
        {u"Quoi?!Non. "_qs, 0, {U{0, u"Quoi?!Non."_qs, 1.0}}}, // a trailing blank rest is dropped
        {u"😀. 😀"_qs, 7, {U{7, u"😀."_qs, 1.0}, U{10, u" 😀"_qs, 1.0}}},
        {u"  \n "_qs, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeechProsody::units(c.text, c.base), c.units) << c.text.toStdString();
}
