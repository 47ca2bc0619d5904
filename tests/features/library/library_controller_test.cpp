/*
 * Checks the library controller over a real database and file store: its filtered and sorted list,
 * the model that views read, imports with their stages, openings, deletions and the failure it
 * keeps. Tests build their own controller, usually after storing documents, because rows written
 * behind its back need a refresh to appear. Asynchronous calls are run to their end with runTask,
 * while the calls that take a screen report failures as snacks. Several tests read documents by
 * position, so the default order, most recent first, matters to them.
 */
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "features/library/library_controller.h"
#include "support/data_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"
#include "support/run_task.h"
#include "support/screen_window.h"
#include "support/virtual_clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class LibraryControllerTest : public ::testing::Test
{
protected:
    // A stored document with its text, as an import leaves it.
    Document store(const QString& id, const QString& title, DocumentCategory category, qint64 words,
                   const QDateTime& importedAt, std::optional<QString> author = {},
                   const QString& originalName = u"fichier.txt"_qs)
    {
        // The row goes in through the DAO instead of an import, which lets a test choose the id,
        // date and word count freely.
        Document document = sampleDocument(id, importedAt);
        document.title = title;
        document.category = category;
        document.wordCount = words;
        document.author = std::move(author);
        document.originalName = originalName;
        m_dao.insertDocument(document, {});
        // The sentence has 28 characters; four copies make 112, cut to 100. That agrees with the
        // row's character count, on which the progress test relies when it expects offset 25 to
        // read as 0.25.
        m_store.writeText(id, u"Un texte de cent caractères."_qs.repeated(4).left(100));
        return document;
    }

    // Days of one February, so n has to stay between 1 and 28 for the date to be valid. A larger n
    // is a later document.
    QDateTime day(int n) const { return QDateTime(QDate(2026, 2, n), QTime(9, 0)); }

    // The chosen file remains the dialog's answer, which lets a test import the same content
    // twice.
    QString pick(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        m_dialogs.answer = path;
        return path;
    }

    static QStringList idsOf(const QList<ListedDocument>& documents)
    {
        QStringList ids;
        for (const ListedDocument& document : documents)
            ids.append(document.id());
        return ids;
    }

    // Declared from the bottom layer up: the DAO and the repository hold on to members above them,
    // so they have to be built after those and destroyed before them.
    QTemporaryDir m_dir;
    FileStore m_store = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = openDatabase();
    DocumentDao m_dao{*m_database};
    VirtualClock m_clock;
    FakeFileDialogs m_dialogs;
    LibraryRepository m_repository{*m_database, m_store, FilePickerService(m_dialogs), m_clock};
};

} // namespace

TEST_F(LibraryControllerTest, FiltersSearchesAndSortsTheStoredDocuments)
{
    // The word "été" is placed in a different field of three documents: the title of ete-1, the
    // author of zebre-1 and the file name of ecole-1. The fourth has it nowhere, so a search for
    // it shows which fields are read.
    store(u"ete-1"_qs, u"L’été indien"_qs, DocumentCategory::novel, 500, day(1));
    store(u"zebre-1"_qs, u"Zèbre"_qs, DocumentCategory::course, 100, day(2), u"Anne Été"_qs, u"zebre.pdf"_qs);
    store(u"ecole-1"_qs, u"École"_qs, DocumentCategory::document, 300, day(3), {}, u"notes d’été.txt"_qs);
    store(u"abc-1"_qs, u"abc-1"_qs, DocumentCategory::document, 200, day(4));
    // ete-1 was imported first, on day 1, but opened on day 5. It therefore leads the recent order
    // and ends the imported one.
    m_dao.markOpened(u"ete-1"_qs, day(5));
    LibraryController library(m_repository);

    struct Case
    {
        LibraryFilter filter;
        LibrarySort sort;
        QString query;
        QStringList ids;
    };
    // Length puts the most words first: 500, 300, 200, 100. Searching "ete" finds nothing although
    // an id begins with it, so ids are not searched. "  zebre.PDF " is trimmed and lower-cased,
    // then matches the file name zebre.pdf; the title "Zèbre" would not match because of its
    // accent.
    const Case cases[] = {
        {LibraryFilter::all, LibrarySort::recent, u""_qs, {u"ete-1"_qs, u"abc-1"_qs, u"ecole-1"_qs, u"zebre-1"_qs}},
        {LibraryFilter::all, LibrarySort::imported, u""_qs, {u"abc-1"_qs, u"ecole-1"_qs, u"zebre-1"_qs, u"ete-1"_qs}},
        // Lower-cased code units: "é" comes after "z".
        {LibraryFilter::all, LibrarySort::title, u""_qs, {u"abc-1"_qs, u"ete-1"_qs, u"zebre-1"_qs, u"ecole-1"_qs}},
        {LibraryFilter::all, LibrarySort::length, u""_qs, {u"ete-1"_qs, u"ecole-1"_qs, u"abc-1"_qs, u"zebre-1"_qs}},
        // Title, author and file name, case folded but not accent folded.
        {LibraryFilter::all, LibrarySort::recent, u"ÉTÉ"_qs, {u"ete-1"_qs, u"ecole-1"_qs, u"zebre-1"_qs}},
        {LibraryFilter::all, LibrarySort::recent, u"ete"_qs, {}},
        {LibraryFilter::all, LibrarySort::recent, u"   "_qs, {u"ete-1"_qs, u"abc-1"_qs, u"ecole-1"_qs, u"zebre-1"_qs}},
        {LibraryFilter::all, LibrarySort::recent, u"  zebre.PDF "_qs, {u"zebre-1"_qs}},
        {LibraryFilter::novels, LibrarySort::recent, u""_qs, {u"ete-1"_qs}},
        {LibraryFilter::courses, LibrarySort::recent, u""_qs, {u"zebre-1"_qs}},
        {LibraryFilter::documents, LibrarySort::title, u""_qs, {u"abc-1"_qs, u"ecole-1"_qs}},
        {LibraryFilter::documents, LibrarySort::recent, u"été"_qs, {u"ecole-1"_qs}},
        {LibraryFilter::favorites, LibrarySort::recent, u""_qs, {}},
    };
    // One controller goes through the rows, with filter, sort and query set anew each time. This
    // also checks that a narrow view widens again.
    for (const Case& c : cases) {
        SCOPED_TRACE((enumName(c.filter) + u" "_qs + enumName(c.sort) + u" \""_qs + c.query + u"\""_qs).toStdString());
        library.setFilter(c.filter);
        library.setSort(c.sort);
        library.search(c.query);
        EXPECT_EQ(idsOf(library.visibleDocuments()), c.ids);
        // The list and the model have to agree after every change, since views read the model.
        EXPECT_EQ(idsOf(library.visibleDocumentsModel()->rows()), c.ids);
        // The count is of stored documents, whatever the filter and the query hide.
        EXPECT_EQ(library.documentCount(), 4);
    }
    EXPECT_EQ(library.query(), u""_qs);

    // A value equal to the current one changes and notifies nothing.
    QSignalSpy viewChanged(&library, &LibraryController::viewChanged);
    // The last row left favorites, recent and an empty query in place, so this and the next call
    // repeat current values.
    library.setFilter(LibraryFilter::favorites);
    library.search(u""_qs);
    // A name that matches no sort is ignored instead of falling back to a default.
    library.setSortByName(u"nonsense"_qs);
    EXPECT_EQ(viewChanged.count(), 0);
    library.setFilterByName(u"novels"_qs);
    EXPECT_EQ(library.filterName(), u"novels"_qs);
    EXPECT_EQ(viewChanged.count(), 1);
}

TEST_F(LibraryControllerTest, ARefreshSignalsOnlyTheRowsItTouched)
{
    // Dates rise with the number, so the newest comes first: position 0 is d6, position 2 is d4
    // and position 4 is d2.
    for (int i = 1; i <= 6; ++i)
        store(u"d"_qs + QString::number(i) + u"-1"_qs, u"Titre "_qs + QString::number(i), DocumentCategory::document,
              10, day(i));
    LibraryController library(m_repository);
    DocumentListModel& model = *library.visibleDocumentsModel();
    // Checks the model's signals against its rows as they change and aborts the test on an
    // inconsistency, such as a row count that does not fit an insertion.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    library.toggleFavorite(library.documents()[2].document());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(library.documents()[2].isFavorite());
    EXPECT_EQ(model.data(model.index(2), DocumentListModel::IsFavoriteRole), true);

    library.updateDetails(library.documents()[4].document(), u"Nouveau titre"_qs, u"Moi"_qs, DocumentCategory::novel);
    // The spies are not cleared, so counts add up: 2 means that this edit touched one row more.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(model.data(model.index(4), DocumentListModel::TitleRole), u"Nouveau titre"_qs);
    EXPECT_EQ(model.data(model.index(4), DocumentListModel::AuthorRole), u"Moi"_qs);
    EXPECT_EQ(model.data(model.index(4), DocumentListModel::CategoryRole), u"novel"_qs);

    store(u"d7-1"_qs, u"Titre 7"_qs, DocumentCategory::document, 10, day(7));
    // The new document has the latest date and enters at position 0, moving the others down by
    // one.
    library.refresh();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.data(model.index(0), DocumentListModel::IdRole), u"d7-1"_qs);

    // After that insertion position 3 holds d4, the document marked as a favourite above.
    runTask(library.deleteDocument(library.documents()[3].document()));
    EXPECT_EQ(removed.count(), 1);
    // Six documents, one added and one deleted.
    EXPECT_EQ(library.documentCount(), 6);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(changed.count(), 2);
    // A reset would make views drop their persistent indexes and with them state such as the
    // selection, so a refresh has to use row signals.
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(LibraryControllerTest, ProgressAndContinueReadingComeFromTheStore)
{
    store(u"a-1"_qs, u"A"_qs, DocumentCategory::document, 10, day(1));
    Document empty = store(u"empty-1"_qs, u"Vide"_qs, DocumentCategory::document, 0, day(2));
    // Written directly in SQL, since the fixture gives each document 100 characters. A count of
    // zero is the case in which progress cannot be a plain division.
    m_database->connection().execute("UPDATE documents SET char_count = 0 WHERE id = 'empty-1'");
    LibraryController library(m_repository);
    // Nothing has been opened yet, so there is nothing to continue; the values for views are then
    // a null variant.
    EXPECT_FALSE(library.continueReading());
    EXPECT_TRUE(library.continueReadingValues().isNull());

    const auto progress = [&](const QString& id) { return library.progressOf(id); };
    EXPECT_DOUBLE_EQ(progress(u"a-1"_qs), 0.0);
    m_repository.savePosition(u"a-1"_qs, {25, 0, {}});
    EXPECT_DOUBLE_EQ(progress(u"a-1"_qs), 0.25);
    // 250 of 100 characters would be 2.5, so progress is capped at 1.
    m_repository.savePosition(u"a-1"_qs, {250, 0, {}});
    EXPECT_DOUBLE_EQ(progress(u"a-1"_qs), 1.0);
    // Five characters into a text of none gives 0, with no infinity from the division.
    m_repository.savePosition(u"empty-1"_qs, {5, 0, {}});
    EXPECT_DOUBLE_EQ(progress(u"empty-1"_qs), 0.0);

    // The model reads a row's progress when a view asks for it.
    m_repository.savePosition(u"a-1"_qs, {50, 0, {}});
    const DocumentListModel& model = *library.visibleDocumentsModel();
    // The document imported on day 2 is newer and takes position 0, which leaves a-1 at position
    // 1.
    EXPECT_EQ(model.data(model.index(1), DocumentListModel::IdRole), u"a-1"_qs);
    EXPECT_DOUBLE_EQ(model.data(model.index(1), DocumentListModel::ProgressRole).toDouble(), 0.5);

    QSignalSpy documentsChanged(&library, &LibraryController::documentsChanged);
    // Opening returns the saved position with the text and marks the document as opened. That one
    // change brings it to the top and makes it the one to continue.
    const std::optional<DocumentContent> content = runTask(library.openDocument(u"a-1"_qs));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->position.charOffset, 50);
    EXPECT_EQ(documentsChanged.count(), 1);
    ASSERT_TRUE(library.continueReading());
    EXPECT_EQ(library.continueReading()->id, u"a-1"_qs);
    EXPECT_EQ(library.continueReadingValues().toMap().value(u"progress"_qs).toDouble(), 0.5);
    // Its import is the older of the two, so the opening is what puts it first.
    EXPECT_EQ(library.documents().first().id(), u"a-1"_qs);
}

TEST_F(LibraryControllerTest, AnImportNotifiesEachStageAndRefusesASecondOneMeanwhile)
{
    LibraryController library(m_repository);
    QList<QString> seen;
    // Notes the stage at each notification, or "idle" once the import is over, so the order of the
    // stages can be compared as one list.
    QObject::connect(&library, &LibraryController::importChanged,
                     [&] { seen.append(library.importing() ? library.stageKey() : u"idle"_qs); });
    pick(u"cours.txt"_qs, "Premier paragraphe.\n\nSecond paragraphe.\n");

    m_dialogs.hold();
    // The task runs up to the held dialog before the call returns, so the controller counts as
    // importing before anything awaits it.
    QCoro::Task<std::optional<Document>> first = library.importDocument();
    EXPECT_TRUE(library.importing());
    // The dialog is open: a file or pasted-text import returns at once, changing nothing.
    EXPECT_FALSE(runTask(library.importDocument()));
    EXPECT_FALSE(runTask(library.importPastedText(u"Un texte"_qs, u""_qs)));
    EXPECT_TRUE(library.importing());
    m_dialogs.release();
    const std::optional<Document> document = runTask(std::move(first));

    ASSERT_TRUE(document);
    // Four notifications in all: the two refused imports added none and did not disturb the stage
    // of the running one.
    EXPECT_EQ(seen, (QList<QString>{u"library.step.picker"_qs, u"library.step.analysing"_qs, u"library.step.saving"_qs,
                                    u"idle"_qs}));
    EXPECT_FALSE(library.importing());
    EXPECT_EQ(library.stageKey(), u""_qs);
    EXPECT_FALSE(library.failure());
    EXPECT_EQ(idsOf(library.documents()), QStringList{document->id});

    // The same content again: the stored document, kept as the duplicate; nothing new.
    const std::optional<Document> again = runTask(library.importDocument());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, document->id);
    ASSERT_TRUE(library.duplicate());
    EXPECT_EQ(library.duplicate()->id, document->id);
    EXPECT_EQ(library.documentCount(), 1);
    // Dismissing clears the kept duplicate as well as a failure.
    library.dismissFailure();
    EXPECT_FALSE(library.duplicate());
}

TEST_F(LibraryControllerTest, AClosedDialogLeavesNoFailureAndOtherFailuresAreKept)
{
    LibraryController library(m_repository);
    QSignalSpy failureChanged(&library, &LibraryController::failureChanged);
    // Closing the dialog is the user's choice, not a failure, so even the change signal stays
    // silent.
    m_dialogs.answer.reset();
    EXPECT_FALSE(runTask(library.importDocument()));
    EXPECT_FALSE(library.failure());
    EXPECT_EQ(failureChanged.count(), 0);

    pick(u"notes.odt"_qs, "PK");
    EXPECT_FALSE(runTask(library.importDocument()));
    ASSERT_TRUE(library.failure());
    EXPECT_EQ(library.failure()->kind(), FailureKind::unsupportedFormat);
    EXPECT_TRUE(library.hasFailure());
    // The title names the extension of the chosen file.
    EXPECT_EQ(library.failureValue().title, u"Les fichiers .odt ne sont pas pris en charge"_qs);

    // The next import starts clean; pasted text keeps every failure.
    EXPECT_FALSE(runTask(library.importPastedText(u"   "_qs, u""_qs)));
    ASSERT_TRUE(library.failure());
    EXPECT_EQ(library.failure()->kind(), FailureKind::emptyDocument);
    EXPECT_FALSE(library.importing());

    // An error that is not a failure of ours (here the store's own) becomes the unknown failure.
    m_database->connection().execute("ALTER TABLE documents RENAME COLUMN word_count TO words");
    // With the column renamed, SQL that names word_count fails inside SQLite. The controller has
    // to turn that error into a failure it can show instead of letting it out of the task.
    EXPECT_FALSE(runTask(library.importPastedText(u"Un poème"_qs, u""_qs)));
    ASSERT_TRUE(library.failure());
    EXPECT_EQ(library.failure()->kind(), FailureKind::unknown);
    EXPECT_EQ(library.failure()->title(), u"Une erreur inattendue s’est produite"_qs);
}

TEST_F(LibraryControllerTest, AFailedOpeningIsKept)
{
    store(u"a-1"_qs, u"A"_qs, DocumentCategory::document, 10, day(1));
    store(u"gone-1"_qs, u"Perdu"_qs, DocumentCategory::document, 10, day(2));
    // The row stays and only its text is gone, which is how a document goes missing.
    QFile::remove(m_store.textFile(u"gone-1"_qs));
    LibraryController library(m_repository);

    EXPECT_FALSE(runTask(library.openDocument(u"gone-1"_qs)));
    ASSERT_TRUE(library.failure());
    EXPECT_EQ(library.failure()->kind(), FailureKind::documentMissing);
    // The failed opening did not mark the document as opened, so it is not offered for continuing.
    EXPECT_FALSE(library.continueReading());

    // A successful opening does not clear the earlier failure.
    EXPECT_TRUE(runTask(library.openDocument(u"a-1"_qs)));
    EXPECT_TRUE(library.failure());
}

TEST_F(LibraryControllerTest, ADeletionReleasesTheDocumentFirst)
{
    store(u"a-1"_qs, u"A"_qs, DocumentCategory::document, 10, day(1));
    QStringList released;
    // -1 stands for a hook that never ran, which a row count cannot be mistaken for.
    qsizetype rowsWhenReleased = -1;
    // The hook takes the id by value, as a coroutine may outlive the argument of its caller. It
    // counts the stored rows while it runs, which shows whether the deletion has begun.
    LibraryController library(m_repository, [&](QString id) -> QCoro::Task<> {
        released.append(id);
        rowsWhenReleased = m_repository.allDocuments().size();
        co_return;
    });
    runTask(library.deleteDocument(library.documents().first().document()));
    EXPECT_EQ(released, QStringList{u"a-1"_qs});
    // The row was still there during the release, so a player can let go of a document before its
    // data disappears.
    EXPECT_EQ(rowsWhenReleased, 1);
    EXPECT_EQ(library.documentCount(), 0);
}

TEST_F(LibraryControllerTest, ADeletionThatFailsMidwayStillRefreshes)
{
    store(u"a-1"_qs, u"A"_qs, DocumentCategory::document, 10, day(1));
    store(u"stuck-1"_qs, u"Bloqué"_qs, DocumentCategory::document, 10, day(2));
    LibraryController library(m_repository);
    // The folder stays locked for as long as this object lives, hence a named variable and not a
    // temporary.
    const UndeletableFolder stuck(m_store.documentDir(u"stuck-1"_qs));
    if (!stuck.locked())
        GTEST_SKIP() << "no way to make a folder undeletable here";

    // stuck-1 has the later date and so comes first. This overload lets the error reach the
    // caller, unlike the one that takes a screen.
    EXPECT_ANY_THROW(runTask(library.deleteDocument(library.documents().first().document())));
    // The row went before the files failed: the list no longer shows it.
    EXPECT_EQ(idsOf(library.documents()), QStringList{u"a-1"_qs});
}

TEST_F(LibraryControllerTest, CallsFromAScreenShowTheirFailureAsAnErrorSnack)
{
    store(u"a-1"_qs, u"A"_qs, DocumentCategory::document, 10, day(1));
    LibraryController library(m_repository);
    ScreenWindow screen;

    EXPECT_TRUE(library.toggleFavorite(screen.screen.get(), u"a-1"_qs));
    EXPECT_TRUE(library.documents().first().isFavorite());
    // An empty variant stands for no author, and the category is passed by name.
    EXPECT_TRUE(library.updateDetails(screen.screen.get(), u"a-1"_qs, u"Titre"_qs, QVariant(), u"course"_qs));
    EXPECT_FALSE(library.documents().first().author());
    EXPECT_EQ(library.documents().first().category(), DocumentCategory::course);
    // There may be no snack host before the first snack, which also counts as nothing shown.
    EXPECT_FALSE(screen.snacks() && screen.snacks()->shown());

    // A store that refuses writes.
    m_database->connection().execute("PRAGMA query_only = ON");
    EXPECT_FALSE(library.toggleFavorite(screen.screen.get(), u"a-1"_qs));
    ASSERT_TRUE(screen.snacks());
    EXPECT_TRUE(screen.snacks()->shown());
    EXPECT_EQ(screen.snacks()->tone(), SnackTone::error);
    EXPECT_EQ(screen.snacks()->message(), u"Une erreur inattendue s’est produite"_qs);
    // Hidden so that the deletion below has to bring up a snack of its own.
    screen.snacks()->hide();

    QSignalSpy deleted(&library, &LibraryController::documentDeleted);
    // This overload returns nothing to wait on. Its outcome shows in the snack or in the signal,
    // once the event loop has run.
    library.deleteDocument(screen.screen.get(), u"a-1"_qs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.snacks()->shown());
    EXPECT_EQ(screen.snacks()->tone(), SnackTone::error);
    EXPECT_EQ(deleted.count(), 0);
    // The refused deletion left the document listed.
    EXPECT_EQ(library.documentCount(), 1);

    m_database->connection().execute("PRAGMA query_only = OFF");
    library.deleteDocument(screen.screen.get(), u"a-1"_qs);
    // The signal may already have come during the call. Waiting for a second one would then use up
    // the whole second, so the spy is looked at first.
    if (deleted.isEmpty())
        deleted.wait(1000);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(library.documentCount(), 0);
}
