/*
 * Checks the rules that small value types keep by themselves: which chapter or annotation holds an
 * offset, when a word is due again, how file types and stored names are recognised and how reading
 * goals are measured. Each test builds its own values and shares no state with the others. Most
 * cases sit on a boundary, where a range ends, a value is missing or a limit is reached.
 */
#include "data/models/document_format.h"
#include "domain/entities/annotation.h"
#include "domain/entities/device_file.h"
#include "domain/entities/document.h"
#include "domain/entities/reading_stats.h"
#include "domain/entities/vocabulary_entry.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

TEST(DocumentContent, ChapterAtFallsBackToTheLastChapter)
{
    DocumentContent content;
    // Without chapters there is none to fall back to, so the result is empty.
    EXPECT_FALSE(content.chapterAt(0));
    content.text = QString(30, u'a');
    content.chapters = {{0, u"Un"_qs, 5, 10, false}, {1, u"Deux"_qs, 10, 30, false}};
    EXPECT_EQ(content.chapterAt(5)->position, 0);
    // Offset 10 is the end of the first chapter and the start of the second. It belongs to the
    // second, as a chapter's end is exclusive.
    EXPECT_EQ(content.chapterAt(10)->position, 1);
    EXPECT_EQ(content.chapterAt(30)->position, 1); // the text length
    EXPECT_EQ(content.chapterAt(2)->position, 1);  // before the first chapter
}

TEST(Annotation, CoversItsRangeAndAPointBookmarkItsCharacter)
{
    Annotation bookmark;
    // Start and end are equal, so as a half-open range it would cover nothing; it still covers the
    // character at 10.
    bookmark.startOffset = bookmark.endOffset = 10;
    EXPECT_TRUE(bookmark.covers(10));
    EXPECT_FALSE(bookmark.covers(9));
    EXPECT_FALSE(bookmark.covers(11));

    Annotation highlight;
    highlight.startOffset = 10;
    highlight.endOffset = 20;
    EXPECT_TRUE(highlight.covers(19));
    // The end is exclusive: 10 to 19 are covered.
    EXPECT_FALSE(highlight.covers(20));

    highlight.body = u"old"_qs;
    highlight.color = HighlightColor::blue;
    const QDateTime later(QDate(2026, 1, 2), QTime(8, 0));
    // For copyWith a nullopt means "leave as it is", so the body and the colour survive and the
    // date changes.
    const Annotation copy = highlight.copyWith(std::nullopt, std::nullopt, later);
    EXPECT_EQ(copy.body, u"old"_qs);
    EXPECT_EQ(copy.color, HighlightColor::blue);
    EXPECT_EQ(copy.updatedAt, later);
}

TEST(VocabularySchedule, MovesBetweenBoxesWithFixedIntervals)
{
    const QDateTime now(QDate(2026, 3, 28), QTime(12, 0));
    struct Case
    {
        int box;
        bool correct;
        int newBox;
        qint64 seconds;
    };
    // A right answer moves up one box, at most to 5, and a wrong one moves down one, at least to
    // 0. The interval follows from the new box: 4 hours for box 0, then 1, 3, 7, 21 and 60 days. A
    // miss in box 4 thus leads to box 3 and 7 days.
    for (const Case& c : {Case{5, true, 5, 5'184'000}, Case{0, false, 0, 14'400}, Case{2, false, 1, 86'400},
                          Case{0, true, 1, 86'400}, Case{1, true, 2, 259'200}, Case{2, true, 3, 604'800},
                          Case{3, true, 4, 1'814'400}, Case{4, false, 3, 604'800}}) {
        const VocabularySchedule::Step step = VocabularySchedule::next(c.box, c.correct, now);
        EXPECT_EQ(step.box, c.newBox) << c.box << c.correct;
        // secsTo counts elapsed seconds, so the interval has to be exact even if the local clock
        // changes in between.
        EXPECT_EQ(now.secsTo(step.dueAt), c.seconds) << c.box << c.correct;
    }
}

TEST(Formats, ExtensionLookupAndSniffing)
{
    // Case and a leading dot are ignored.
    EXPECT_EQ(fileKindFromExtension(u".JPG"), FileKind::image);
    // The text is matched as a whole; it is not cut down to its last part.
    EXPECT_EQ(fileKindFromExtension(u"tar.gz"), std::nullopt);
    EXPECT_EQ(fileKindFromExtension(u""), std::nullopt);
    EXPECT_EQ(fileKindFromExtension(u"doc"), FileKind::word);
    EXPECT_EQ(DocumentFormats::fromExtension(u""_qs), std::nullopt);
    EXPECT_EQ(DocumentFormats::fromExtension(std::nullopt), std::nullopt);
    EXPECT_EQ(DocumentFormats::fromExtension(u".Markdown"_qs), DocumentFormat::markdown);
    EXPECT_EQ(DocumentFormats::fromExtension(u"TSV"_qs), DocumentFormat::csv);
    // "doc" is known as a Word file above, but there is no document format to read it with.
    EXPECT_EQ(DocumentFormats::fromExtension(u"doc"_qs), std::nullopt);

    EXPECT_EQ(DocumentFormats::sniff("%PDF-1.7"), DocumentFormat::pdf);
    EXPECT_EQ(DocumentFormats::sniff("%PD"), std::nullopt);
    // These bytes open any ZIP archive, and docx, epub, pptx and xlsx are all ZIP archives, so
    // they settle no format.
    EXPECT_EQ(DocumentFormats::sniff("PK\x03\x04"), std::nullopt);

    EXPECT_EQ(DocumentFormats::pickableExtensions(),
              QStringList({u"csv"_qs, u"docx"_qs, u"epub"_qs, u"json"_qs, u"log"_qs, u"markdown"_qs, u"md"_qs,
                           u"pdf"_qs, u"pptx"_qs, u"text"_qs, u"tsv"_qs, u"txt"_qs, u"xlsx"_qs}));
    // A scan has no extension and so adds nothing to the pickable ones.
    EXPECT_TRUE(DocumentFormats::extensions(DocumentFormat::scan).isEmpty());
    EXPECT_EQ(DocumentFormats::code(DocumentFormat::slides), u"PPTX"_qs);
    EXPECT_EQ(DocumentFormats::label(DocumentFormat::scan), u"Page scannée"_qs);
}

TEST(StoredEnumerations, ReadBackByExactNameWithTheirFallbacks)
{
    // Names are compared with their case. An unknown or missing name gives the fallback of its
    // type instead of an error.
    EXPECT_EQ(fromStorage<DocumentCategory>(u"Novel"), DocumentCategory::document);
    EXPECT_EQ(fromStorage<DocumentCategory>(u"novel"), DocumentCategory::novel);
    EXPECT_EQ(fromStorage<DocumentFormat>(std::optional<QString>()), DocumentFormat::plainText);
    EXPECT_EQ(fromStorage<DocumentFormat>(u"spreadsheet"), DocumentFormat::spreadsheet);
    EXPECT_EQ(fromStorage<AnnotationKind>(u"HIGHLIGHT"), AnnotationKind::bookmark);
    EXPECT_EQ(fromStorage<HighlightColor>(u"violet"), HighlightColor::yellow);
    EXPECT_EQ(fromStorage<FileKind>(u"pdf"), FileKind::pdf);
    EXPECT_EQ(fromStorage<FileKind>(u"zip"), FileKind::other);
    EXPECT_EQ(enumName(DocumentFormat::plainText), u"plainText"_qs);
    EXPECT_EQ(pluralKey(DocumentCategory::course), u"library.cat.courses"_qs);
}

TEST(ReadingStats, GoalProgress)
{
    ReadingStats stats;
    stats.today = 20min;
    // 20 of 15 minutes would be 1.33; progress stops at 1.
    EXPECT_DOUBLE_EQ(stats.progressToward(15min), 1.0);
    EXPECT_TRUE(stats.hasMetGoal(15min));
    // A goal of zero gives 0 instead of a division by zero, and so does one of less than a second,
    // even with 20 minutes read.
    EXPECT_DOUBLE_EQ(stats.progressToward(0min), 0.0);
    EXPECT_DOUBLE_EQ(stats.progressToward(999ms), 0.0);
    stats.today = 5min;
    EXPECT_DOUBLE_EQ(stats.progressToward(20min), 0.25);
    EXPECT_FALSE(stats.hasMetGoal(20min));
}

TEST(DeviceFile, ReadabilityAndLabel)
{
    DeviceFile file;
    file.extension = u"doc"_qs;
    EXPECT_FALSE(file.isReadable());
    EXPECT_EQ(file.shortLabel(), u"DOC"_qs);
    file.extension = u"docx"_qs;
    EXPECT_TRUE(file.isReadable());

    FileQuery query;
    query.kind = FileKind::pdf;
    query.favoritesOnly = true;
    // An empty string is a value and replaces the folder, whereas nullopt keeps the kind.
    const FileQuery copy = query.copyWith(u""_qs, std::nullopt, FileSort::size);
    EXPECT_EQ(copy.folderPath, u""_qs);
    EXPECT_EQ(copy.kind, FileKind::pdf);
    EXPECT_TRUE(copy.favoritesOnly);
    EXPECT_EQ(copy.sort, FileSort::size);
    EXPECT_EQ(copy.search, u""_qs);
}
