/*
 * Exercises the annotation store through the repository on a test database that already holds two
 * documents. Annotations are added and read back by document, then changed or removed, and the
 * rows are compared field by field. Time comes from a virtual clock, so timestamps can be checked
 * exactly. One test writes odd values straight into the table to see how they are read, and
 * another checks quote shortening without any database.
 */
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/repositories/annotation_repository.h"
#include "support/data_fixture.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

using namespace lirafon;

namespace {

class AnnotationRepositoryTest : public testing::Test
{
protected:
    AnnotationRepositoryTest()
    {
        // Two documents exist so that listing and deletion can be shown to stay within one of
        // them.
        dao.insertDocument(test::sampleDocument(u"d-1"_qs), {});
        dao.insertDocument(test::sampleDocument(u"d-2"_qs), {});
    }

    Annotation add(qint64 start, AnnotationKind kind = AnnotationKind::highlight, const QString& documentId = u"d-1"_qs)
    {
        // Callers vary the start offset, which also identifies the row later on; the end is
        // derived, so a start of 25 gives 25 to 30.
        return annotations.add(
            {documentId, kind, start, start + 5, 0, u"citation"_qs, std::nullopt, HighlightColor::green});
    }

    test::VirtualClock clock;
    // Must stay above the two members below, which are built from it; destruction runs in reverse,
    // so it also outlives them.
    std::unique_ptr<AppDatabase> database = test::openDatabase();
    DocumentDao dao{*database};
    AnnotationRepository annotations{*database, clock};
};

} // namespace

// The limit of 280 UTF-16 units applies after trimming: 2 + 280 + 2 units are stored as 280,
// without an ellipsis. A quote of blanks alone is stored as no quote.
TEST(AnnotationQuote, IsTrimmedAndShortened)
{
    // Cutting these 300 units at 280 leaves a space at the end, which is dropped before the
    // ellipsis.
    const QString long300 = QString(279, u'a') + u' ' + QString(20, u'b');
    const QString emoji = QString(279, u'a') + u"😀zz"_qs; // the pair would straddle the cut
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {std::nullopt, std::nullopt},
        {u" \u3000\n"_qs, std::nullopt},
        {u"  une phrase  "_qs, u"une phrase"_qs},
        {QString(280, u'x'), QString(280, u'x')},
        {u"  "_qs + QString(280, u'x') + u"  "_qs, QString(280, u'x')},
        {QString(300, u'x'), QString(280, u'x') + u"…"_qs},
        {long300, QString(279, u'a') + u"…"_qs},
        {emoji, QString(279, u'a') + u"…"_qs},
    };
    for (const auto& [quote, stored] : cases)
        EXPECT_EQ(AnnotationRepository::shorten(quote), stored) << (quote ? quote->size() : -1);
}

TEST_F(AnnotationRepositoryTest, AddsListsUpdatesAndRemoves)
{
    // Added first but starting last: the listing goes by start offset, here 10, 25, 40, not by
    // insertion.
    const Annotation note = annotations.add(
        {u"d-1"_qs, AnnotationKind::note, 40, 52, 2, u"  la citation  "_qs, u"Ma note"_qs, std::nullopt});
    const Annotation mark =
        annotations.add({u"d-1"_qs, AnnotationKind::bookmark, 10, 10, 0, std::nullopt, std::nullopt, std::nullopt});
    add(25);
    add(0, AnnotationKind::highlight, u"d-2"_qs);

    QList<Annotation> listed = annotations.forDocument(u"d-1"_qs);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0].id, mark.id);
    EXPECT_EQ(listed[1].startOffset, 25);
    EXPECT_EQ(listed[2].id, note.id);
    const Annotation& read = listed[2];
    EXPECT_EQ(read.documentId, u"d-1"_qs);
    EXPECT_EQ(read.kind, AnnotationKind::note);
    EXPECT_EQ(read.endOffset, 52);
    EXPECT_EQ(read.chapterPosition, 2);
    EXPECT_EQ(read.quote, u"la citation"_qs);
    EXPECT_EQ(read.body, u"Ma note"_qs);
    EXPECT_FALSE(read.color);
    EXPECT_EQ(read.createdAt, clock.now());
    EXPECT_EQ(read.updatedAt, clock.now());
    EXPECT_FALSE(listed[0].quote);
    EXPECT_EQ(listed[1].color, HighlightColor::green);

    // Without this step an unchanged updatedAt would pass the check below as well.
    clock.advance(60'000);
    annotations.update(note.copyWith(u"Changée"_qs, HighlightColor::pink, clock.now()));
    listed = annotations.forDocument(u"d-1"_qs);
    EXPECT_EQ(listed[2].body, u"Changée"_qs);
    EXPECT_EQ(listed[2].color, HighlightColor::pink);
    EXPECT_EQ(listed[2].updatedAt, clock.now());
    EXPECT_EQ(listed[2].createdAt, note.createdAt);
    EXPECT_EQ(listed[2].quote, u"la citation"_qs);

    annotations.remove(mark.id);
    EXPECT_NO_THROW(annotations.update(mark.copyWith(u"x"_qs, std::nullopt, clock.now()))); // gone: nothing happens
    EXPECT_EQ(annotations.forDocument(u"d-1"_qs).size(), 2);

    // A deleted document takes its annotations with it.
    dao.deleteDocument(u"d-1"_qs);
    EXPECT_TRUE(annotations.forDocument(u"d-1"_qs).isEmpty());
    EXPECT_EQ(annotations.forDocument(u"d-2"_qs).size(), 1);
}

TEST_F(AnnotationRepositoryTest, UnknownStoredNamesReadAsTheFallbacks)
{
    add(0);
    add(10, AnnotationKind::note);
    // Names are matched exactly, so the capital in 'Highlight' makes it unknown and the kind falls
    // back to bookmark.
    database->connection().execute(
        "UPDATE annotations SET kind = 'Highlight', color = 'violet' WHERE start_offset = 0");
    // A missing colour is not an unknown one: it stays absent instead of becoming yellow.
    database->connection().execute("UPDATE annotations SET color = NULL WHERE start_offset = 10");
    const QList<Annotation> listed = annotations.forDocument(u"d-1"_qs);
    EXPECT_EQ(listed[0].kind, AnnotationKind::bookmark);
    EXPECT_EQ(listed[0].color, HighlightColor::yellow);
    EXPECT_EQ(listed[1].kind, AnnotationKind::note);
    EXPECT_FALSE(listed[1].color);
}
