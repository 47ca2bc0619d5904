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
