/*
 * Checks how a text is cut into chapters, either from marks supplied by the extractor or, when
 * there are none, from lines that look like headings. Texts are built with headings at exact
 * offsets, and the results are flattened to tuples so whole lists can be compared. In the expected
 * lists chapters join without gaps: each ends where the next starts, and the last ends with the
 * text. Text before the first chapter becomes "Début", and a text that cannot be divided becomes
 * one "Document complet".
 */
#include "core/utils/chapter_detector.h"
#include "text_printers.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace lirafon;

namespace {

using Fields = std::tuple<qint64, QString, qint64, qint64, bool>;

// Flattens each chapter in order, so that one comparison covers position, title, offsets and the
// edited flag.
QList<Fields> fields(const QList<Chapter>& chapters)
{
    QList<Fields> out;
    for (const Chapter& c : chapters)
        out.append({c.position, c.title, c.startOffset, c.endOffset, c.isUserEdited});
    return out;
}

// `length` units of plain lines (99 letters and a line feed), with the given lines written so
// that each starts a line at its offset.
QString textWithLines(qsizetype length, const std::map<qsizetype, QString>& lines)
{
    QString text(length, u'a');
    // Puts line feeds at 99, 199, 299 and so on, so filler lines start at multiples of 100.
    for (qsizetype i = 99; i < length; i += 100)
        text[i] = u'\n';
    // The map yields offsets in ascending order, so a line that overlaps an earlier one overwrites
    // it.
    for (const auto& [offset, line] : lines) {
        if (offset > 0)
            text[offset - 1] = u'\n';
        // Overwrites as many units as it inserts, which keeps later offsets valid. Near the end of
        // the text the insertion can run past it, hence the truncation below.
        text.replace(offset, line.size() + 1, line + u'\n');
    }
    text.truncate(length);
    return text;
}

QList<Fields> detectHeadings(const QString& text)
{
    return fields(ChapterDetector::detect({}, text));
}

} // namespace

TEST(ChapterDetector, HeadingsCountOnlyInTextsOf4000UnitsOrMore)
{
    // The headings lie 1500 apart, clear of the minimum distance, so only the text length decides
    // the outcome.
    const std::map<qsizetype, QString> headings{
        {0, u"Chapitre 1"_qs}, {1500, u"Chapitre 2"_qs}, {3000, u"Chapitre 3"_qs}};
    EXPECT_EQ(detectHeadings(textWithLines(3999, headings)),
              (QList<Fields>{{0, u"Document complet"_qs, 0, 3999, false}}));
    EXPECT_EQ(detectHeadings(textWithLines(4000, headings)), (QList<Fields>{{0, u"Chapitre 1"_qs, 0, 1500, false},
                                                                            {1, u"Chapitre 2"_qs, 1500, 3000, false},
                                                                            {2, u"Chapitre 3"_qs, 3000, 4000, false}}));
}

TEST(ChapterDetector, OneHeadingAloneIsNotEnough)
{
    // A heading at 0 would leave a single chapter, so the result falls back to the whole document.
    // The same heading at 5000 has text before it, which makes two chapters.
    EXPECT_EQ(detectHeadings(textWithLines(10000, {{0, u"Chapitre 1"_qs}})),
              (QList<Fields>{{0, u"Document complet"_qs, 0, 10000, false}}));
    EXPECT_EQ(detectHeadings(textWithLines(10000, {{5000, u"Chapitre 1"_qs}})),
              (QList<Fields>{{0, u"Début"_qs, 0, 5000, false}, {1, u"Chapitre 1"_qs, 5000, 10000, false}}));
    // A distance of exactly 1200 is enough.
    EXPECT_EQ(detectHeadings(textWithLines(10000, {{0, u"I."_qs}, {1200, u"II."_qs}})),
              (QList<Fields>{{0, u"I."_qs, 0, 1200, false}, {1, u"II."_qs, 1200, 10000, false}}));
    EXPECT_EQ(detectHeadings(textWithLines(10000, {{2000, u"I."_qs}, {3200, u"II."_qs}})),
              (QList<Fields>{{0, u"Début"_qs, 0, 2000, false},
                             {1, u"I."_qs, 2000, 3200, false},
                             {2, u"II."_qs, 3200, 10000, false}}));
}

TEST(ChapterDetector, HeadingsCloserThan1200ToTheLastTakenAreSkipped)
{
    // 2199 is 1199 after the first heading and is skipped. 2250 is only 51 after the skipped one
    // but 1250 after the last one taken, so it counts.
    const QString text =
        textWithLines(10000, {{1000, u"Chapitre 1"_qs}, {2199, u"Chapitre 2"_qs}, {2250, u"Chapitre 3"_qs}});
    EXPECT_EQ(detectHeadings(text), (QList<Fields>{{0, u"Début"_qs, 0, 1000, false},
                                                   {1, u"Chapitre 1"_qs, 1000, 2250, false},
                                                   {2, u"Chapitre 3"_qs, 2250, 10000, false}}));
}

TEST(ChapterDetector, AHeadingStartsAtItsLineAndIsTitledByTheTrimmedLine)
{
    // The chapter starts at 5000, before the leading white space, while the title loses the white
    // space at both ends, including the carriage return.
    QString text = textWithLines(10000, {{5000, u" \t Chapitre 2 : Le retour  \r"_qs}});
    EXPECT_EQ(detectHeadings(text),
              (QList<Fields>{{0, u"Début"_qs, 0, 5000, false}, {1, u"Chapitre 2 : Le retour"_qs, 5000, 10000, false}}));
}

TEST(ChapterDetector, HeadingLinePattern)
{
    // Two separate limits are probed. The numbered form passes at 4 + 116 = 120 units and fails at
    // 121, whereas "Chapitre 1 " with 81 more characters fails at only 92 units.
    const struct
    {
        QString line;
        bool heading;
    } cases[] = {
        {u"Chapitre 1"_qs, true},
        {u"CHAPITRE XII"_qs, true},
        {u"Chapitre premier"_qs, true},
        {u"Livre Deuxième : La fuite"_qs, true},
        {u"PARTIE DEUXIÈME"_qs, true},
        {u"tome deuxieme"_qs, true},
        {u"Acte un — Le bal"_qs, true},
        {u"Section 2. Méthodes"_qs, true},
        {u"Chapter 7"_qs, true},
        {u"Chapitre dans la nuit"_qs, true}, // a word starting with d is read as a numeral
        {u"IV."_qs, true},
        {u"iv — Le soir"_qs, true},
        {u"12. Le départ"_qs, true},
        {u"3 - Fin"_qs, true},
        {u"Chapitre\u00A03"_qs, true},
        {u"Chapitre\uFEFF3"_qs, true},                 // U+FEFF is white space here
        {u"Chapitre 1 "_qs + QString(80, u'x'), true}, // 80 more characters are allowed
        {u"12 juin 2020"_qs, false},                   // no full stop or dash after the number
        {u"12."_qs, false},
        {u"Chapitre"_qs, false},
        {u"Chapitres 3"_qs, false},
        {u"Chapitre\u00853"_qs, false}, // U+0085 is not
        {u"Il était une fois"_qs, false},
        {u"MCMLXXXIV."_qs, false}, // more than seven numeral letters
        {u"Chapitre 1 "_qs + QString(81, u'x'), false},
        {u"Chapitre 1 : Le\rdépart"_qs, false}, // . matches no line terminator
        {u"Chapitre 1 : Le\u2028départ"_qs, false},
        {u"12. "_qs + QString(117, u'x'), false}, // 121 units: too long for a heading
        {u"12. "_qs + QString(116, u'x'), true},
    };
    for (const auto& c : cases) {
        // The line sits at 5000, so a recognised heading gives two chapters, "Début" and its own;
        // otherwise the whole document is the one chapter.
        const QList<Chapter> chapters = ChapterDetector::detect({}, textWithLines(10000, {{5000, c.line}}));
        EXPECT_EQ(chapters.size(), c.heading ? 2 : 1) << c.line.toStdString();
    }
}

TEST(ChapterDetector, ChaptersFromExtractorMarks)
{
    // At 1000 units this text is too short for heading detection, yet marks are still used.
    const QString text(1000, u'a');
    // Of two marks at the same offset the later one wins, as the earlier would cover no text.
    EXPECT_EQ(fields(ChapterDetector::detect({{u"A"_qs, 0}, {u"B"_qs, 0}, {u"C"_qs, 500}}, text)),
              (QList<Fields>{{0, u"B"_qs, 0, 500, false}, {1, u"C"_qs, 500, 1000, false}}));
    EXPECT_EQ(fields(ChapterDetector::detect({{u"Un"_qs, 200}}, text)),
              (QList<Fields>{{0, u"Début"_qs, 0, 200, false}, {1, u"Un"_qs, 200, 1000, false}}));
    // Marks at or beyond the end open no chapter, which leaves none and brings the fallback.
    EXPECT_EQ(fields(ChapterDetector::detect({{u"Loin"_qs, 1000}, {u"Plus loin"_qs, 5000}}, text)),
              (QList<Fields>{{0, u"Document complet"_qs, 0, 1000, false}}));
    // Marks are sorted by offset (equal ones keep their order) and clamped into the text.
    EXPECT_EQ(fields(ChapterDetector::detect({{u"Deux"_qs, 600}, {u"Zéro"_qs, -50}, {u"Un"_qs, 300}, {u"Fin"_qs, 4000}},
                                             text)),
              (QList<Fields>{
                  {0, u"Zéro"_qs, 0, 300, false}, {1, u"Un"_qs, 300, 600, false}, {2, u"Deux"_qs, 600, 1000, false}}));
    // Marks win over headings, even in a long text.
    EXPECT_EQ(
        fields(ChapterDetector::detect({{u"Seul"_qs, 0}}, textWithLines(10000, {{0, u"I."_qs}, {5000, u"II."_qs}}))),
        (QList<Fields>{{0, u"Seul"_qs, 0, 10000, false}}));
}

TEST(ChapterDetector, EmptyTextHasNoChapters)
{
    // Even the whole-document fallback needs some text, and a mark does not change that.
    EXPECT_TRUE(ChapterDetector::detect({}, QString()).isEmpty());
    EXPECT_TRUE(ChapterDetector::detect({{u"Titre"_qs, 0}}, QString()).isEmpty());
    EXPECT_EQ(detectHeadings(u"Court."_qs), (QList<Fields>{{0, u"Document complet"_qs, 0, 6, false}}));
}
