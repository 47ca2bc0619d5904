/*
 * Runs the library repository against a database and a file store, with faked file dialogs and a
 * virtual clock. Tests seed a document through store(), drive the repository's tasks to their end
 * with runTask, then compare what came back with the rows and files left behind. The rule under
 * test throughout is that the row, the chapters and the text file of a document agree, after a
 * success as well as after a failure. Offsets and counts are in QString units, so a chapter's end
 * can be compared directly with text.size().
 */
#include "core/errors/app_failure.h"
#include "core/utils/chapter_detector.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "support/data_fixture.h"
#include "support/failure_kind_of.h"
#include "support/fake_file_dialogs.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Member order matters here: the DAO and the repository are built from the members above them, so
// the database and the file store must be declared first. Destruction runs the other way, which
// takes the repository down before what it was built on.
class LibraryRepositoryTest : public testing::Test
{
protected:
    // A stored document with its text and chapters, as an import leaves it.
    void store(const QString& id, const QString& text, const QList<Chapter>& chapters = {})
    {
        Document document = test::sampleDocument(id);
        // The count has to match the text, because the tests compare it and the chapter ends with
        // the length of the text.
        document.charCount = text.size();
        dao.insertDocument(document, chapters);
        files.writeText(id, text);
    }

    qint64 rows(const char* table)
    {
        // A table name cannot be bound as a parameter, so it is joined into the SQL. Callers pass
        // literals. COUNT(*) yields a row even for an empty table, so the result of step() needs
        // no check.
        SqliteStatement count = database->connection().prepare(std::string("SELECT COUNT(*) AS n FROM ") + table);
        count.step();
        return count.integer("n");
    }

    test::VirtualClock clock;
    FileStore files = FileStore::create();
    std::unique_ptr<AppDatabase> database = test::openDatabase();
    DocumentDao dao{*database};
    test::FakeFileDialogs dialogs;
    LibraryRepository library{*database, files, FilePickerService(dialogs), clock};
};

} // namespace

TEST_F(LibraryRepositoryTest, OpenGivesTheContentAndStampsTheOpening)
{
    // "Bonjour", the line break and "le monde" make 7 + 1 + 8 = 16 units, so this one chapter
    // spans the whole text.
    store(u"d-1"_qs, u"Bonjour\nle monde"_qs, {{0, u"Début"_qs, 0, 16, false}});
    const DocumentContent content = test::runTask(library.open(u"d-1"_qs));
    EXPECT_EQ(content.text, u"Bonjour\nle monde"_qs);
    // An exact comparison works because the stamp is taken from the virtual clock.
    EXPECT_EQ(content.document.lastOpenedAt, clock.now());
    ASSERT_EQ(content.chapters.size(), 1);
    EXPECT_EQ(content.chapters[0].title, u"Début"_qs);
    // No position was ever saved for this document, so it opens at the very start, and the missing
    // time tells that apart from a position saved at offset 0.
    EXPECT_EQ(content.position.charOffset, 0);
    EXPECT_EQ(content.position.chapterPosition, 0);
    EXPECT_FALSE(content.position.updatedAt);
    EXPECT_EQ(library.recentlyOpened().size(), 1);
    EXPECT_EQ(library.allDocuments().first().id, u"d-1"_qs);

    store(u"d-2"_qs, u"   "_qs); // white space alone is still a text
    EXPECT_EQ(test::runTask(library.open(u"d-2"_qs)).text, u"   "_qs);
}

// A document counts as lost in three ways: its text is empty (d-1), its file is gone while the row
// remains (d-2), or it was never stored (d-3). The caller gets the same failure kind for each.
TEST_F(LibraryRepositoryTest, OpenOfALostDocumentFailsWithoutStamping)
{
    store(u"d-1"_qs, u""_qs);
    store(u"d-2"_qs, u"texte"_qs);
    QFile::remove(files.textFile(u"d-2"_qs));
    for (const QString& id : {u"d-1"_qs, u"d-2"_qs, u"d-3"_qs})
        EXPECT_EQ(test::failureKindOf([&] { test::runTask(library.open(id)); }), FailureKind::documentMissing)
            << id.toStdString();
    // d-1 and d-2 still have rows, so a stamp set before the text was read would show up here.
    EXPECT_TRUE(library.recentlyOpened().isEmpty());

    // The loop above has already shown that d-3 throws, so this block looks at the wording the
    // user sees and at the missing offer to retry.
    try {
        test::runTask(library.open(u"d-3"_qs));
    } catch (const AppFailure& failure) {
        EXPECT_EQ(failure.title(), u"Ce document n’est plus disponible"_qs);
        EXPECT_EQ(
            failure.detail(),
            u"Son contenu est introuvable sur l’appareil. Supprimez-le de la bibliothèque et importez-le à nouveau."_qs);
        EXPECT_FALSE(failure.retryable());
    }
}

TEST_F(LibraryRepositoryTest, SavedPositionGetsTheTimeAndAMissingDocumentNothing)
{
    store(u"d-1"_qs, u"texte"_qs);
    // Without a time of its own the position is stamped by the repository. A time that is given,
    // as in the second save, is kept unchanged.
    library.savePosition(u"d-1"_qs, {3, 0, std::nullopt});
    EXPECT_EQ(library.positionOf(u"d-1"_qs).updatedAt, clock.now());
    const QDateTime given(QDate(2026, 1, 1), QTime(12, 0));
    library.savePosition(u"d-1"_qs, {4, 0, given});
    EXPECT_EQ(library.positionOf(u"d-1"_qs).updatedAt, given);
    EXPECT_EQ(library.positionOf(u"d-1"_qs).charOffset, 4);

    // Saving for a document that no longer exists is silently dropped. The count stays at 1: the
    // two saves for d-1 share one row and gone-1 adds none.
    EXPECT_NO_THROW(library.savePosition(u"gone-1"_qs, {3, 0, std::nullopt}));
    EXPECT_EQ(rows("reading_positions"), 1);
}

TEST_F(LibraryRepositoryTest, SaveTextRefusesABlankOrLostDocument)
{
    store(u"d-1"_qs, u"ancien texte"_qs);
    // The no-break space counts as white space too, so this text is blank. Saving is stricter than
    // opening, which accepts a stored text of spaces.
    EXPECT_EQ(test::failureKindOf([&] { test::runTask(library.saveText(u"d-1"_qs, u" \u00A0\n "_qs)); }),
              FailureKind::emptyDocument);
    EXPECT_EQ(test::failureKindOf([&] { test::runTask(library.saveText(u"d-9"_qs, u"texte"_qs)); }),
              FailureKind::documentMissing);
    // Both refusals must come before anything is written: the old text is intact, and no folder
    // appears for the unknown d-9.
    EXPECT_EQ(files.readDocumentText(u"d-1"_qs), u"ancien texte"_qs);
    EXPECT_FALSE(QFileInfo::exists(files.documentDir(u"d-9"_qs)));
}

TEST_F(LibraryRepositoryTest, SaveTextFitsHandEditedChaptersOrDetectsNewOnes)
{
    // Three hand-edited chapters cover 0–3500, 3500–6000 and 6000–10,000. The new text has 4000 +
    // 2 = 4002 units, so the first chapter fits, the second is cut to end at 4002, and the third,
    // starting past the end, is dropped.
    store(u"d-1"_qs, QString(10'000, u'a'),
          {{0, u"Un"_qs, 0, 3500, true}, {1, u"Deux"_qs, 3500, 6000, true}, {2, u"Trois"_qs, 6000, 10'000, true}});
    library.savePosition(u"d-1"_qs, {9000, 2, std::nullopt});

    const DocumentContent shorter = test::runTask(library.saveText(u"d-1"_qs, QString(4000, u'b') + u"  "_qs));
    ASSERT_EQ(shorter.chapters.size(), 2);
    EXPECT_EQ(shorter.chapters[0].endOffset, 3500);
    EXPECT_EQ(shorter.chapters[1].position, 1);
    EXPECT_EQ(shorter.chapters[1].startOffset, 3500);
    EXPECT_EQ(shorter.chapters[1].endOffset, 4002);
    EXPECT_TRUE(shorter.chapters[1].isUserEdited);
    // The two trailing spaces are stored and counted, while the unbroken run of letters is a
    // single word.
    EXPECT_EQ(shorter.document.charCount, 4002);
    EXPECT_EQ(shorter.document.wordCount, 1);
    // Editing the text leaves the hash of the stored document as it was.
    EXPECT_EQ(shorter.document.contentHash, u"hash-d-1"_qs);
    EXPECT_EQ(shorter.position.charOffset, 9000); // the player fits it, not the store
    EXPECT_EQ(files.readDocumentText(u"d-1"_qs), shorter.text);
    EXPECT_EQ(dao.chaptersOf(u"d-1"_qs).size(), 2);

    // "trois mots ici" has 14 units, and both chapters start later, at 20 and 60. With none left
    // to fit, one chapter over 0–14 takes their place. It still counts as edited by hand.
    store(u"d-3"_qs, QString(100, u'c'), {{0, u"Tôt"_qs, 20, 60, true}, {1, u"Tard"_qs, 60, 100, true}});
    const DocumentContent cut = test::runTask(library.saveText(u"d-3"_qs, u"trois mots ici"_qs));
    ASSERT_EQ(cut.chapters.size(), 1);
    EXPECT_EQ(cut.chapters[0].title, u"Document"_qs);
    EXPECT_EQ(cut.chapters[0].startOffset, 0);
    EXPECT_EQ(cut.chapters[0].endOffset, 14);
    EXPECT_TRUE(cut.chapters[0].isUserEdited);
    EXPECT_EQ(cut.document.wordCount, 3);

    // This chapter was not edited by hand, so the save discards it and runs the detector on the
    // new text.
    store(u"d-2"_qs, u"texte"_qs, {{0, u"Vieux"_qs, 0, 5, false}});
    const QString text = u"Un texte tout neuf\net sa suite"_qs;
    const DocumentContent detected = test::runTask(library.saveText(u"d-2"_qs, text));
    // The expectation comes from the detector itself, so a change to its rules does not break this
    // test.
    const QList<Chapter> expected = ChapterDetector::detect({}, text);
    ASSERT_EQ(detected.chapters.size(), expected.size());
    EXPECT_EQ(detected.chapters[0].title, expected[0].title);
    EXPECT_FALSE(detected.chapters[0].isUserEdited);
}

TEST_F(LibraryRepositoryTest, FailedTextWriteLeavesTheOldTextAndCounts)
{
    store(u"d-1"_qs, u"ancien texte"_qs, {{0, u"Un"_qs, 0, 12, true}});
    {
        // The 5000 characters need more than the 1024 bytes allowed, so the write fails. The limit
        // sits in its own block to be gone before the checks below.
        const test::FileSizeLimit limit(1024);
        EXPECT_THROW(test::runTask(library.saveText(u"d-1"_qs, QString(5000, u'x'))), FileSystemError);
    }
    // The old text has 12 units. File, count and chapter end must all still say so, since a row
    // updated ahead of the failed write would describe a text that is not there.
    EXPECT_EQ(files.readDocumentText(u"d-1"_qs), u"ancien texte"_qs);
    EXPECT_EQ(library.documentById(u"d-1"_qs)->charCount, 12);
    EXPECT_EQ(dao.chaptersOf(u"d-1"_qs).first().endOffset, 12);
}

TEST_F(LibraryRepositoryTest, EditedChaptersAreKeptUntilDetectedAgain)
{
    const QString text = QString(100, u'a');
    store(u"d-1"_qs, text);
    // The positions 7 and 3 and the false flags are deliberately off. Saving numbers the chapters
    // 0 and 1 by their order in the list and marks both as edited by hand.
    library.saveChapters(u"d-1"_qs, {{7, u"A"_qs, 0, 40, false}, {3, u"B"_qs, 40, 100, false}});
    QList<Chapter> saved = dao.chaptersOf(u"d-1"_qs);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].position, 0);
    EXPECT_EQ(saved[1].position, 1);
    EXPECT_EQ(saved[1].title, u"B"_qs);
    EXPECT_TRUE(saved[0].isUserEdited && saved[1].isUserEdited);
    // A later text edit fits them instead of detecting new ones.
    EXPECT_EQ(test::runTask(library.saveText(u"d-1"_qs, QString(120, u'a'))).chapters.size(), 2);

    // Detecting again is the way back: it replaces the edited chapters and clears their flag in
    // the stored rows.
    const QList<Chapter> detected = test::runTask(library.redetectChapters(u"d-1"_qs));
    EXPECT_FALSE(detected.isEmpty());
    for (const Chapter& chapter : dao.chaptersOf(u"d-1"_qs))
        EXPECT_FALSE(chapter.isUserEdited);

    // Detection reads the stored text, so the row alone is not enough to run it.
    QFile::remove(files.textFile(u"d-1"_qs));
    EXPECT_EQ(test::failureKindOf([&] { test::runTask(library.redetectChapters(u"d-1"_qs)); }),
              FailureKind::documentMissing);
}

TEST_F(LibraryRepositoryTest, DeleteRemovesRowsFolderAndTakesButNothingElse)
{
    store(u"d-1"_qs, u"texte"_qs, {{0, u"Un"_qs, 0, 5, false}});
    store(u"d-2"_qs, u"autre"_qs);
    SqliteConnection& c = database->connection();
    // Annotations and reading sessions go with their document. The vocabulary word further down
    // outlives it and merely loses its link.
    c.execute("INSERT INTO annotations (id, document_id, kind, start_offset, end_offset, created_at, updated_at) "
              "VALUES ('a-1', 'd-1', 'note', 0, 1, 1, 1)");
    c.execute("INSERT INTO reading_sessions (id, document_id, started_at, ended_at, seconds, words_read) "
              "VALUES ('s-1', 'd-1', 1, 2, 60, 5)");
    c.execute("INSERT INTO vocabulary (id, document_id, word, normalised, due_at, created_at) "
              "VALUES ('v-1', 'd-1', 'mot', 'mot', 1, 1)");
    const QString takes = files.recordings();
    c.prepare(
         "INSERT INTO recordings (id, document_id, exercise, path, seconds, created_at) VALUES (?, ?, 'readAloud', ?, 3, 1)")
        .bind(u"r-1"_qs, u"d-1"_qs, takes + u"/r-1.m4a"_qs)
        .run();
    // A row whose id is not one of ours must not lead anywhere outside recordings.
    c.prepare(
         "INSERT INTO recordings (id, document_id, exercise, path, seconds, created_at) VALUES (?, ?, 'readAloud', ?, 3, 1)")
        .bind(u"../library/d-2/text"_qs, u"d-1"_qs, files.textFile(u"d-2"_qs))
        .run();
    // This take belongs to the other document, so its row and its file must both survive.
    c.prepare(
         "INSERT INTO recordings (id, document_id, exercise, path, seconds, created_at) VALUES (?, ?, 'readAloud', ?, 3, 1)")
        .bind(u"r-2"_qs, u"d-2"_qs, takes + u"/r-2.m4a"_qs)
        .run();
    test::writeFile(takes + u"/r-1.m4a"_qs, "take one");
    test::writeFile(takes + u"/r-2.m4a"_qs, "take two");

    test::runTask(library.deleteDocument(u"d-1"_qs));
    EXPECT_FALSE(library.documentById(u"d-1"_qs));
    EXPECT_EQ(rows("chapters"), 0);
    EXPECT_EQ(rows("annotations"), 0);
    EXPECT_EQ(rows("reading_sessions"), 0);
    // Three recordings were inserted. r-1 and the row with the foreign id belonged to d-1 and are
    // gone, which leaves r-2.
    EXPECT_EQ(rows("recordings"), 1);
    SqliteStatement word = c.prepare("SELECT document_id FROM vocabulary");
    ASSERT_TRUE(word.step());
    EXPECT_TRUE(word.isNull("document_id"));
    EXPECT_FALSE(QFileInfo::exists(files.documentDir(u"d-1"_qs)));
    EXPECT_EQ(test::entriesOf(takes), QStringList{u"r-2.m4a"_qs});
    // The row with the foreign id named this very file as its path, so its survival shows that the
    // path was not followed.
    EXPECT_EQ(files.readDocumentText(u"d-2"_qs), u"autre"_qs);

    // Deleting a document that is already gone is accepted quietly.
    EXPECT_NO_THROW(test::runTask(library.deleteDocument(u"d-1"_qs)));
}
