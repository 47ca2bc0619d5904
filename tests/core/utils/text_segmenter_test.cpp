#include "core/utils/text_segmenter.h"
#include "core/utils/white_space.h"
#include "text_printers.h"

#include <gtest/gtest.h>

using namespace lirafon;

namespace {

QString repeated(QStringView piece, qsizetype times)
{
    return piece.toString().repeated(times);
}

// The chunks must tile the trimmed text: each one starts where the previous one ended.
void expectTiling(const QString& text, const QList<SpeechChunk>& chunks)
{
    qint64 expected = chunks.isEmpty() ? 0 : chunks.first().offset;
    QString joined;
    for (const SpeechChunk& chunk : chunks) {
        EXPECT_EQ(chunk.offset, expected);
        EXPECT_LE(chunk.text.size(), TextSegmenter::maxChunkLength);
        EXPECT_EQ(QStringView(text).sliced(chunk.offset, chunk.text.size()), chunk.text);
        expected += chunk.text.size();
        joined += chunk.text;
    }
    EXPECT_EQ(joined, WhiteSpace::trimmed(text));
}

} // namespace

TEST(TextSegmenter, CountsWordsBetweenRunsOfWhiteSpace)
{
    const struct
    {
        QString text;
        qsizetype words;
    } cases[] = {
        {u""_qs, 0},
        {u"  \n\n \t"_qs, 0},
        {u"un   deux \t trois\n"_qs, 3},
        {u"\uFEFFmot\u0085"_qs, 1}, // both ends are trimmed with the whole set
        {u"a\u0085b"_qs, 1},        // but U+0085 does not split words
        {u"a\u00A0b\u202Fc\u3000d"_qs, 4},
        {u"l’ami\r\ndu 😀 roi"_qs, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextSegmenter::countWords(c.text), c.words) << c.text.toStdString();
}

TEST(TextSegmenter, ParagraphsAreTheTrimmedNonBlankLines)
{
    using P = DocumentParagraph;
    const struct
    {
        QString text;
        QList<P> paragraphs;
    } cases[] = {
        {u"\n\n  Bonjour  \n\nFin"_qs, {P{4, u"Bonjour"_qs}, P{15, u"Fin"_qs}}},
        {u" \t\n\u00A0\n\uFEFF"_qs, {}},
        {u""_qs, {}},
        {u"Un\r\nDeux\r\n"_qs, {P{0, u"Un"_qs}, P{4, u"Deux"_qs}}},
        {u"😀 a\n b\n"_qs, {P{0, u"😀 a"_qs}, P{6, u"b"_qs}}},
        {u"\u2028ligne\u2029 x"_qs, {P{1, u"ligne\u2029 x"_qs}}}, // only line feeds end lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextSegmenter::paragraphs(c.text), c.paragraphs) << c.text.toStdString();
}

TEST(TextSegmenter, ShortTextsAreOneTrimmedChunk)
{
    EXPECT_TRUE(TextSegmenter::segment(u"").isEmpty());
    EXPECT_TRUE(TextSegmenter::segment(u" \n\t\u00A0").isEmpty());
    EXPECT_EQ(TextSegmenter::segment(u"  abc"), (QList<SpeechChunk>{{2, u"abc"_qs}}));
    EXPECT_EQ(TextSegmenter::segment(u"\r\nabc\r\n"), (QList<SpeechChunk>{{2, u"abc"_qs}}));

    const QString full = repeated(u"x", 3000);
    EXPECT_EQ(TextSegmenter::segment(full).size(), 1);
    const QString over = repeated(u"x", 3001);
    const QList<SpeechChunk> two = TextSegmenter::segment(over);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].text.size(), 3000);
    expectTiling(over, two);
}

TEST(TextSegmenter, CutsAtTheFirstRuleThatApplies)
{
    // A window of 3000 units holding, each far enough in, a blank line, a sentence end, a line
    // feed and a space; without the earlier candidates the later rules decide.
    const auto text = [](bool blankLine, bool sentence, bool lineFeed, bool space) {
        QString t = repeated(u"x", 4000);
        if (blankLine)
            t.replace(450, 2, u"\n\n"_qs);
        if (sentence)
            t.replace(2000, 2, u". "_qs);
        if (lineFeed)
            t.replace(2500, 1, u"\n"_qs);
        if (space)
            t.replace(2900, 1, u" "_qs);
        return t;
    };
    const struct
    {
        QString text;
        qsizetype firstChunk;
    } cases[] = {
        {text(true, true, true, true), 452},     // after both line feeds
        {text(false, true, true, true), 2001},   // right after the full stop
        {text(false, false, true, true), 2501},  // after the line feed
        {text(false, false, false, true), 2901}, // after the space
        {text(false, false, false, false), 3000},
    };
    for (const auto& c : cases) {
        const QList<SpeechChunk> chunks = TextSegmenter::segment(c.text);
        ASSERT_GE(chunks.size(), 2);
        EXPECT_EQ(chunks[0].text.size(), c.firstChunk);
        expectTiling(c.text, chunks);
    }
    // The chunk after a sentence-end cut begins with the white space that followed the mark.
    EXPECT_TRUE(TextSegmenter::segment(text(false, true, false, false))[1].text.startsWith(u' '));
}

TEST(TextSegmenter, CandidatesBeforeIndex400AreIgnored)
{
    const auto withLineFeedAt = [](qsizetype index) {
        QString t = repeated(u"x", 3400);
        t[index] = u'\n';
        return t;
    };
    EXPECT_EQ(TextSegmenter::segment(withLineFeedAt(399))[0].text.size(), 3000);
    EXPECT_EQ(TextSegmenter::segment(withLineFeedAt(400))[0].text.size(), 401);

    const auto withSentenceEndAt = [](qsizetype markIndex) {
        QString t = repeated(u"x", 3400);
        t.replace(markIndex, 2, u"! "_qs);
        return t;
    };
    EXPECT_EQ(TextSegmenter::segment(withSentenceEndAt(398))[0].text.size(), 3000); // ends at 399
    EXPECT_EQ(TextSegmenter::segment(withSentenceEndAt(399))[0].text.size(), 400);

    QString blank = repeated(u"x", 3400);
    blank.replace(399, 2, u"\n\n"_qs); // starts at 399: the line feed at 400 decides
    EXPECT_EQ(TextSegmenter::segment(blank)[0].text.size(), 401);
}

TEST(TextSegmenter, SentenceEndsAtTheWindowEdgeAndWordsWithU0085)
{
    // A mark at the window's last index is a sentence end (the window ends after it), and a
    // U+0085 is no word break for the last-space rule.
    QString atEdge = repeated(u"x", 3500);
    atEdge.replace(1000, 1, u" "_qs);
    atEdge[2999] = u'?';
    EXPECT_EQ(TextSegmenter::segment(atEdge)[0].text.size(), 3000);

    QString nel = repeated(u"x", 3500);
    nel[1000] = u' ';
    nel[2000] = QChar(0x85);
    EXPECT_EQ(TextSegmenter::segment(nel)[0].text.size(), 1001);
}

TEST(TextSegmenter, HardCutsNeverSplitASurrogatePair)
{
    const QString text = repeated(u"x", 2999) + u"😀"_qs + repeated(u"y", 3000);
    const QList<SpeechChunk> chunks = TextSegmenter::segment(text);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].text.size(), 2999);
    EXPECT_TRUE(chunks[1].text.startsWith(u"😀"_qs));
    expectTiling(text, chunks);

    const QString emoji = repeated(u"😀", 4000);
    const QList<SpeechChunk> pieces = TextSegmenter::segment(emoji);
    for (const SpeechChunk& chunk : pieces)
        EXPECT_FALSE(chunk.text.back().isHighSurrogate());
    expectTiling(emoji, pieces);
}

TEST(TextSegmenter, LongProseTilesIntoChunksOfAtLeast400)
{
    QString text = u"\n  "_qs;
    for (int i = 0; i < 400; ++i)
        text += u"Le chat dort près du feu, tranquille ; la pluie tombe. "_qs + (i % 7 == 0 ? u"\n\n"_qs : QString());
    const QList<SpeechChunk> chunks = TextSegmenter::segment(text);
    ASSERT_GT(chunks.size(), 5);
    EXPECT_EQ(chunks[0].offset, 3);
    for (qsizetype i = 0; i + 1 < chunks.size(); ++i)
        EXPECT_GE(chunks[i].text.size(), 400);
    expectTiling(text, chunks);
}
