/*
 * Checks how documents, chapters and reading positions are stored, against a real SQLite schema.
 * Each test gets its own fixture, so it starts from a database it opened itself. Rows go in
 * through the DAO and come back through it, while the raw connection serves to plant values the
 * DAO would not write, to count rows and to look at the transaction state. The failure cases rely
 * on a repeated chapter position making SQLite refuse a row halfway through a write.
 */
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "support/data_fixture.h"

#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Members are built in declaration order, so the database must stay above the DAO that is
// constructed from it. They are destroyed in reverse, which ends the DAO before its database
// closes.
class DocumentDaoTest : public testing::Test
{
protected:
    std::unique_ptr<AppDatabase> database = test::openDatabase();
    DocumentDao dao{*database};
};

// Reduces a listing to its ids, in list order, so an ordering check compares short string lists.
QStringList idsOf(const QList<Document>& documents)
{
    QStringList ids;
    for (const Document& document : documents)
        ids.append(document.id);
    return ids;
}

} // namespace

TEST_F(DocumentDaoTest, StoresAndReadsADocumentFieldForField)
{
    Document document = test::sampleDocument(u"d-1"_qs);
    document.author = u"Marie Curie"_qs;
    document.isFavorite = true;
    // The 123 ms are there on purpose: a column kept in whole seconds would fail the comparison of
    // lastOpenedAt below.
    document.lastOpenedAt = QDateTime(QDate(2026, 3, 2), QTime(7, 30, 0, 123));
    dao.insertDocument(document, {{0, u"Début"_qs, 0, 40, false}, {1, u"Suite"_qs, 40, 100, true}});

    const std::optional<Document> read = dao.findByHash(u"hash-d-1"_qs);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, u"d-1"_qs);
    EXPECT_EQ(read->title, document.title);
    EXPECT_EQ(read->author, u"Marie Curie"_qs);
    EXPECT_EQ(read->category, DocumentCategory::course);
    EXPECT_EQ(read->format, DocumentFormat::pdf);
    EXPECT_EQ(read->originalName, u"cours.pdf"_qs);
    EXPECT_EQ(read->sizeBytes, 1234);
    EXPECT_EQ(read->charCount, 100);
    EXPECT_EQ(read->wordCount, 20);
    EXPECT_TRUE(read->isFavorite);
    EXPECT_EQ(read->importedAt, document.importedAt);
    EXPECT_EQ(read->lastOpenedAt, document.lastOpenedAt);
    // QDateTime equality compares instants, so a UTC value would pass the line above; the time
    // spec needs its own check.
    EXPECT_EQ(read->lastOpenedAt->timeSpec(), Qt::LocalTime);
    const QList<Chapter> chapters = dao.chaptersOf(u"d-1"_qs);
    ASSERT_EQ(chapters.size(), 2);
    EXPECT_EQ(chapters[1].title, u"Suite"_qs);
    EXPECT_EQ(chapters[1].startOffset, 40);
    EXPECT_TRUE(chapters[1].isUserEdited);
    EXPECT_FALSE(chapters[0].isUserEdited);
    EXPECT_FALSE(dao.findById(u"d-2"_qs));

    // Names and flags that are not ours read as the fallbacks.
    database->connection().execute("UPDATE documents SET category = 'Novel', format = 'doc', is_favorite = 2");
    // 'Novel' differs from a known name only by its capital, and 2 is neither of the two flag
    // values. Reading must still succeed, giving a plain document, plain text and not favorite.
    const Document odd = *dao.findById(u"d-1"_qs);
    EXPECT_EQ(odd.category, DocumentCategory::document);
    EXPECT_EQ(odd.format, DocumentFormat::plainText);
    EXPECT_FALSE(odd.isFavorite);

    // Passing no author erases the stored one rather than leaving it as it was, which the check on
    // edited.author confirms.
    dao.updateDetails(u"d-1"_qs, u"Nouveau"_qs, std::nullopt, DocumentCategory::novel);
    dao.setFavorite(u"d-1"_qs, true);
    const Document edited = *dao.findById(u"d-1"_qs);
    EXPECT_EQ(edited.title, u"Nouveau"_qs);
    EXPECT_FALSE(edited.author);
    EXPECT_EQ(edited.category, DocumentCategory::novel);
    EXPECT_TRUE(edited.isFavorite);
}

// A document is ranked by its last opening, or by its import while it has never been opened. The
// ids are inserted out of date order, so insertion order cannot pass for the right answer.
TEST_F(DocumentDaoTest, ListsByLastOpeningOrImport)
{
    const QDate today(2026, 3, 10);
    dao.insertDocument(test::sampleDocument(u"old-1"_qs, QDateTime(today.addDays(-5), QTime(9, 0))), {});
    dao.insertDocument(test::sampleDocument(u"new-1"_qs, QDateTime(today, QTime(9, 0))), {});
    dao.insertDocument(test::sampleDocument(u"mid-1"_qs, QDateTime(today.addDays(-2), QTime(9, 0))), {});
    EXPECT_TRUE(dao.recentlyOpened().isEmpty());

    // old-1 was imported on March 5 and is now opened on March 9. That puts it between new-1,
    // imported on March 10, and mid-1, imported on March 8.
    dao.markOpened(u"old-1"_qs, QDateTime(today.addDays(-1), QTime(9, 0)));
    // Opened yesterday comes after imported today and never opened.
    EXPECT_EQ(idsOf(dao.allDocuments()), (QStringList{u"new-1"_qs, u"old-1"_qs, u"mid-1"_qs}));
    dao.markOpened(u"mid-1"_qs, QDateTime(today, QTime(8, 0)));
    // old-1 has been opened too, a day earlier, yet the call without arguments lists just the
    // latest one.
    EXPECT_EQ(idsOf(dao.recentlyOpened()), QStringList{u"mid-1"_qs});

    // The listing form holds the same documents in the same order, local times included.
    const QList<Document> all = dao.allDocuments();
    const QList<ListedDocument> listed = dao.listAllDocuments();
    // Sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(listed.size(), all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        EXPECT_EQ(listed[i], ListedDocument(all[i]));
        const Document& made = listed[i].document();
        EXPECT_EQ(made.importedAt, all[i].importedAt);
        EXPECT_EQ(made.importedAt.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(made.lastOpenedAt, all[i].lastOpenedAt);
        EXPECT_EQ(made.title, all[i].title);
    }
}

TEST_F(DocumentDaoTest, FailedChapterReplacementKeepsTheFormerChapters)
{
    dao.insertDocument(test::sampleDocument(u"d-1"_qs), {{0, u"Un"_qs, 0, 50, false}, {1, u"Deux"_qs, 50, 100, false}});
    // The third row repeats a position: the whole replacement rolls back.
    EXPECT_THROW(dao.replaceChapters(
                     u"d-1"_qs, {{0, u"A"_qs, 0, 10, true}, {1, u"B"_qs, 10, 20, true}, {1, u"C"_qs, 20, 100, true}}),
                 SqliteError);
    // Finding Un and Deux again shows that the removal of the former rows was undone along with
    // the new ones.
    const QList<Chapter> kept = dao.chaptersOf(u"d-1"_qs);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].title, u"Un"_qs);
    EXPECT_EQ(kept[1].title, u"Deux"_qs);
    // SQLite does not nest BEGIN, so a transaction left open after the exception would break the
    // next write.
    EXPECT_FALSE(database->connection().inTransaction());

    // A document row whose chapters fail is not stored either.
    EXPECT_THROW(
        dao.insertDocument(test::sampleDocument(u"d-2"_qs), {{0, u"A"_qs, 0, 1, false}, {0, u"B"_qs, 1, 2, false}}),
        SqliteError);
    EXPECT_FALSE(dao.findById(u"d-2"_qs));
}

TEST_F(DocumentDaoTest, KeepsOnePositionPerDocumentAndNoneForAMissingOne)
{
    dao.insertDocument(test::sampleDocument(u"d-1"_qs), {});
    // A document never read gives zeros, which also describe a real place at the start. The absent
    // updatedAt is what tells the two apart.
    const ReadingPosition none = dao.positionOf(u"d-1"_qs);
    EXPECT_EQ(none.charOffset, 0);
    EXPECT_EQ(none.chapterPosition, 0);
    EXPECT_FALSE(none.updatedAt);

    const QDateTime first(QDate(2026, 3, 2), QTime(9, 0));
    dao.savePosition(u"d-1"_qs, {10, 0, first});
    dao.savePosition(u"d-1"_qs, {75, 2, first.addSecs(5)});
    const ReadingPosition saved = dao.positionOf(u"d-1"_qs);
    EXPECT_EQ(saved.charOffset, 75);
    EXPECT_EQ(saved.chapterPosition, 2);
    EXPECT_EQ(saved.updatedAt, first.addSecs(5));
    // Rows are counted in SQL because positionOf returns a single position and would hide a second
    // row left by the second save.
    SqliteStatement rows = database->connection().prepare("SELECT COUNT(*) AS n FROM reading_positions");
    rows.step();
    EXPECT_EQ(rows.integer("n"), 1);

    // Saving for a document that does not exist is ignored without an exception, and it leaves no
    // position behind.
    EXPECT_NO_THROW(dao.savePosition(u"gone-1"_qs, {10, 0, first}));
    EXPECT_FALSE(dao.positionOf(u"gone-1"_qs).updatedAt);
}
