#include "data/services/utterance_text.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(UtteranceText, MapsEspeakWordsToUtf16Spans)
{
    struct Case
    {
        QString text;
        int position;
        int length;
        std::optional<QString> word;
    };
    const Case cases[] = {
        {u"vu 😀 un"_qs, 4, 1, u"😀"_qs},
        {u"vu 😀 un"_qs, 6, 2, u"un"_qs},     // after a surrogate pair
        {u"vu 😀 un"_qs, 5, 1, std::nullopt}, // a word on white space only
        {u"j'ai vu"_qs, 1, 1, u"j'ai"_qs},
        {u"L’été dernier"_qs, 1, 1, u"L’été"_qs},
        {u"peut-être, oui"_qs, 1, 4, u"peut-être"_qs},
        {u"« oui »"_qs, 3, 3, u"oui"_qs},
        {u"dit-il -- non"_qs, 1, 3, u"dit-il"_qs},
        {u"fin."_qs, 5, 0, u""_qs},
        {u"e\u0301te\u0301 ici"_qs, 1, 4, u"e\u0301te\u0301"_qs}, // combining accents count as code points
        {u"a\0b c"_qs, 4, 1, u"c"_qs},                            // the NUL is not sent
        {u"court"_qs, 4, 40, u"rt"_qs},
    };
    for (const Case& c : cases) {
        const UtteranceText text(c.text);
        const auto span = text.wordAt(c.position, c.length);
        const std::optional<QString> word =
            span ? std::optional<QString>(c.text.mid(span->start, span->end - span->start)) : std::nullopt;
        EXPECT_EQ(word, c.word) << c.text.toStdString() << " @" << c.position;
    }
    EXPECT_EQ(UtteranceText(u"a\0b\x01"
                            u"c\td"_qs)
                  .utf8(),
              QByteArray("ab c\td"));
    EXPECT_EQ(UtteranceText(u"été"_qs).utf8(), QByteArray("\xC3\xA9t\xC3\xA9"));
    // espeak splits a word at a non-breaking hyphen, so it hears the hyphen it reads as a joiner.
    const UtteranceText hyphenated(u"c’est\u2011à\u2010dire"_qs);
    EXPECT_EQ(hyphenated.utf8(), QByteArray("c\xE2\x80\x99"
                                            "est-\xC3\xA0-dire"));
    EXPECT_EQ(hyphenated.wordAt(1, 5), (UtteranceText::Span{0, 12}));
}
