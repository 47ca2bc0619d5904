#include "core/utils/document_search.h"
#include "text_printers.h"

#include <gtest/gtest.h>

using namespace lirafon;

namespace {

struct Span
{
    qint64 start;
    qint64 end;
    friend bool operator==(const Span&, const Span&) = default;
    friend void PrintTo(const Span& s, std::ostream* os) { *os << "[" << s.start << ", " << s.end << ")"; }
};

QList<Span> spans(const QString& text, const QString& query)
{
    QList<Span> out;
    for (const SearchHit& hit : DocumentSearch::find(text, query))
        out.append({hit.start, hit.end});
    return out;
}

} // namespace

TEST(DocumentSearch, MatchesIgnoringCaseAndAccents)
{
    const struct
    {
        QString text;
        QString query;
        QList<Span> hits;
    } cases[] = {
        {u"Été, été et ÉTÉ."_qs, u"ete"_qs, {{0, 3}, {5, 8}, {12, 15}}},
        {u"Mon cœur bat."_qs, u"coeur"_qs, {{4, 8}}}, // all four characters of cœur
        {u"Mon coeur bat."_qs, u"  CŒUR "_qs, {{4, 9}}},
        {u"Voici l’ami."_qs, u"l'ami"_qs, {{6, 11}}},
        {u"Å la Çà"_qs, u"a la ca"_qs, {{0, 7}}},
        {u"aaaaa"_qs, u"aa"_qs, {{0, 2}, {2, 4}}}, // hits never overlap
        {u"œil"_qs, u"œ"_qs, {{0, 1}}},            // one character, two once folded
        {u"abc"_qs, u"a"_qs, {}},
        {u"abc"_qs, u"  a  "_qs, {}},
        {u""_qs, u"abc"_qs, {}},
        {u"Élève"_qs, u""_qs, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spans(c.text, c.query), c.hits) << c.text.toStdString() << " / " << c.query.toStdString();
}

TEST(DocumentSearch, OffsetsStayExactWhereLowerCasingLengthens)
{
    // U+0130 lower-cases to two units; later hits must still point into the original text.
    const QString text = u"İstanbul est loin, 😀 très loin"_qs;
    const QList<SearchHit> hits = DocumentSearch::find(text, u"loin"_qs);
    ASSERT_EQ(hits.size(), 2);
    for (const SearchHit& hit : hits) {
        EXPECT_EQ(text.mid(hit.start, hit.end - hit.start), u"loin"_qs);
        EXPECT_EQ(hit.snippet.mid(hit.matchStart, hit.matchEnd - hit.matchStart), u"loin"_qs);
    }
    EXPECT_EQ(hits[0].start, 13);
}

TEST(DocumentSearch, StopsAfter200Hits)
{
    const QList<SearchHit> hits = DocumentSearch::find(u"mot "_qs.repeated(250), u"mot"_qs);
    ASSERT_EQ(hits.size(), 200);
    EXPECT_EQ(hits.last().start, 199 * 4);
}

TEST(DocumentSearch, SnippetIsOneLineAroundTheMatch)
{
    const QString letters = u"abcdefghij"_qs.repeated(20);
    QString text = letters;
    text.replace(10, 5, u"CIBLE"_qs);
    text.replace(100, 5, u"CIBLE"_qs);
    const QList<SearchHit> hits = DocumentSearch::find(text, u"cible"_qs);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].snippet, text.mid(0, 15 + 44));
    EXPECT_EQ(hits[0].matchStart, 10);
    EXPECT_EQ(hits[0].matchEnd, 15);
    EXPECT_EQ(hits[1].snippet, text.mid(56, 44 + 5 + 44)); // cut inside a word
    EXPECT_EQ(hits[1].matchStart, 44);

    // Ends at a line feed after the match; line feeds before it become spaces.
    const SearchHit lineEnd = DocumentSearch::find(u"Un\ndeux cible trois\nquatre"_qs, u"cible"_qs).first();
    EXPECT_EQ(lineEnd.snippet, u"Un deux cible trois"_qs);
    EXPECT_EQ(lineEnd.matchStart, 8);
    EXPECT_EQ(lineEnd.matchEnd, 13);

    // Leading white space is trimmed from the snippet and from the match position.
    const SearchHit spaced =
        DocumentSearch::find(u"a"_qs.repeated(10) + QString(50, u' ') + u"cible"_qs, u"cible"_qs).first();
    EXPECT_EQ(spaced.snippet, u"cible"_qs);
    EXPECT_EQ(spaced.matchStart, 0);
    EXPECT_EQ(spaced.matchEnd, 5);
}

TEST(DocumentSearch, SnippetKeepsSurrogatePairsWhole)
{
    const QString emojis = u"😀"_qs.repeated(30);
    const QString text = u"x"_qs + emojis + u"ycible"_qs + u"z"_qs + emojis;
    const SearchHit hit = DocumentSearch::find(text, u"cible"_qs).first();
    EXPECT_EQ(hit.start, 62);
    EXPECT_FALSE(hit.snippet.front().isLowSurrogate());
    EXPECT_FALSE(hit.snippet.back().isHighSurrogate());
    EXPECT_EQ(hit.snippet, text.mid(19, 110 - 19));
    EXPECT_EQ(hit.snippet.mid(hit.matchStart, 5), u"cible"_qs);
}

// Folding keeps only the places where the folded text stops running unit for unit with the
// original; on the edge cases hits and snippets are those of the full offset table it replaced.
TEST(DocumentSearch, EdgeCasesFindAsBefore)
{
    const struct
    {
        QString text;
        QString query;
        QList<SearchHit> hits;
    } cases[] = {
        {u""_qs, u"ab"_qs, {}},
        {u"  \t "_qs, u"  "_qs, {}},
        {u"İİ ab İab\r\nab"_qs,
         u"ab"_qs,
         {{3, 5, u"İİ ab İab"_qs, 3, 5}, {7, 9, u"İİ ab İab"_qs, 7, 9}, {11, 13, u"İİ ab İab\r ab"_qs, 11, 13}}},
        {u"😀a😀ab 𝔸ab"_qs, u"ab"_qs, {{5, 7, u"😀a😀ab 𝔸ab"_qs, 5, 7}, {10, 12, u"😀a😀ab 𝔸ab"_qs, 10, 12}}},
        // Half of a folded œ is found as the whole character.
        {u"cœur CŒUR coeur"_qs,
         u"oe"_qs,
         {{1, 2, u"cœur CŒUR coeur"_qs, 1, 2},
          {6, 7, u"cœur CŒUR coeur"_qs, 6, 7},
          {11, 13, u"cœur CŒUR coeur"_qs, 11, 13}}},
        {u"cœur"_qs, u"o"_qs, {}},
        {u"Ab\u00A0cd ab\u2028cd ab cd"_qs, u"ab cd"_qs, {{12, 17, u"Ab\u00A0cd ab\u2028cd ab cd"_qs, 12, 17}}},
        {u"l’été L'ÉTÉ"_qs, u"l'ete"_qs, {{0, 5, u"l’été L'ÉTÉ"_qs, 0, 5}, {6, 11, u"l’été L'ÉTÉ"_qs, 6, 11}}},
        {u"x\r\ny ab\r\n"_qs, u"b\r"_qs, {}},
        // Letters beyond the basic plane fold to their lower-case pair.
        {u"\U00010400\U00010428 ab"_qs,
         u"\U00010428"_qs,
         {{0, 2, u"\U00010400\U00010428 ab"_qs, 0, 2}, {2, 4, u"\U00010400\U00010428 ab"_qs, 2, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentSearch::find(c.text, c.query), c.hits) << c.text.toStdString();
}
