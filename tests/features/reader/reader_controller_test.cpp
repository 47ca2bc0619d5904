/*
 * Drives the reader controller over a test database, a temporary preferences file and a virtual
 * clock. A query travels from search() through a typing pause to a scan, on this thread for short
 * texts and on a worker for long ones, and its hits are taken only while that query is still the
 * current one. Annotations are written to the repository under the document last passed to bind(),
 * and the lists and models follow. Settings go to the preferences file, and a failed write does
 * not undo them.
 */
#include "features/reader/reader_controller.h"

#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/repositories/annotation_repository.h"
#include "data/services/preferences_service.h"
#include "support/data_fixture.h"
#include "support/file_helpers.h"
#include "support/virtual_clock.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

constexpr qint64 typingPause = ReaderController::searchPauseMs;

class ReaderControllerTest : public testing::Test
{
protected:
    ReaderControllerTest()
    {
        dao.insertDocument(test::sampleDocument(u"d-1"_qs), {});
        dao.insertDocument(test::sampleDocument(u"d-2"_qs), {});
    }

    // Lets a search that left for a worker come back.
    static void finishWorkers()
    {
        QThreadPool::globalInstance()->waitForDone();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QList<qint64> hitStarts() const
    {
        QList<qint64> starts;
        for (const SearchHit& hit : reader.hits())
            starts.append(hit.start);
        return starts;
    }

    // Order matters among these members: the path is built from the folder, the reader takes the
    // annotations, preferences and clock declared above it, and the testers and the spy attach to
    // a finished reader. Destruction runs the other way, so the observers go first.
    QTemporaryDir folder;
    QString preferencesPath = folder.filePath(u"preferences.json"_qs);
    test::VirtualClock clock;
    std::unique_ptr<AppDatabase> database = test::openDatabase();
    DocumentDao dao{*database};
    AnnotationRepository annotations{*database, clock};
    // No file exists at the path yet, so the service starts from defaults, and a test can tell
    // from the file's presence whether anything was written.
    PreferencesService preferences{PreferencesStore::load(preferencesPath)};
    ReaderController reader{annotations, preferences, clock};
    QAbstractItemModelTester hitModelCheck{reader.hitModel()};
    QAbstractItemModelTester annotationModelCheck{reader.annotationModel()};
    QAbstractItemModelTester noteModelCheck{reader.noteModel()};
    QSignalSpy searchChanges{&reader, &ReaderController::searchChanged};
};

// The starts the tests rely on: "ab" at 9 (in Abidjan, as case is ignored), 18 and 39, "abc" at 18
// alone, "été" at 3 and 25.
const QString text = u"Un été à Abidjan, abc. L’été revient ; ab."_qs;

} // namespace

TEST_F(ReaderControllerTest, SearchesOnlyOnceTypingHasPaused)
{
    reader.search(text, u"ab"_qs);
    EXPECT_EQ(searchChanges.count(), 1); // the query shows at once
    clock.advance(100);
    reader.search(text, u"abc"_qs);
    clock.advance(typingPause - 1);
    // The first query is now 99 milliseconds past its pause, so it would have been searched if the
    // second had not restarted the wait.
    EXPECT_TRUE(reader.hits().isEmpty()) << "the query \"ab\" was searched";
    clock.advance(1);
    EXPECT_EQ(hitStarts(), QList<qint64>{18});
    EXPECT_EQ(reader.selectedHit(), 0);
    EXPECT_EQ(reader.query(), u"abc"_qs);
    // One change for each of the two queries as typed and one for the arrival of the hits.
    EXPECT_EQ(searchChanges.count(), 3);

    // A new query is shown while the previous hits stay until its own arrive.
    reader.search(text, u"  été "_qs);
    EXPECT_EQ(reader.query(), u"  été "_qs);
    EXPECT_EQ(hitStarts(), QList<qint64>{18});
    clock.advance(typingPause);
    // The blanks around the query are dropped for the search but kept in query(). Taken literally,
    // with two leading spaces, it would match nowhere in this text.
    EXPECT_EQ(hitStarts(), (QList<qint64>{3, 25}));

    reader.search(text, u"zz"_qs);
    clock.advance(typingPause);
    EXPECT_TRUE(reader.hits().isEmpty());
    EXPECT_EQ(reader.selectedHit(), -1);
}

TEST_F(ReaderControllerTest, AQueryOfOneLetterClearsWithoutSearching)
{
    // After trimming, which also covers the no-break and ideographic spaces, fewer than two
    // characters are left in each. Such a query clears the hits of "ab" at once and starts no
    // wait, so twice the pause brings no further change.
    for (const QString& query : {u"a"_qs, u"  a  "_qs, u""_qs, u"\u00A0b\u3000"_qs}) {
        reader.search(text, u"ab"_qs);
        clock.advance(typingPause);
        ASSERT_EQ(reader.hits().size(), 3);
        reader.selectHit(2);

        const int before = searchChanges.count();
        reader.search(text, query);
        EXPECT_EQ(searchChanges.count(), before + 1);
        EXPECT_TRUE(reader.hits().isEmpty());
        EXPECT_EQ(reader.selectedHit(), -1);
        EXPECT_EQ(reader.query(), query);
        clock.advance(typingPause * 2);
        EXPECT_TRUE(reader.hits().isEmpty()) << query.toStdString();
        EXPECT_EQ(searchChanges.count(), before + 1);
    }
}

TEST_F(ReaderControllerTest, ARunningSearchThatWasCutShortClearedOrOvertakenChangesNothing)
{
    // Long enough to be searched on a worker, so the result comes back after the interruption.
    const QString longText = QString(u"ab "_qs).repeated(150'000);
    // Each interruption comes after the pause, when the scan has already been handed to a worker.
    // Its result has to be discarded on arrival, or stale hits would replace the newer state.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"cut short", [&] { reader.search(longText, u"a"_qs); }},
        {"cleared", [&] { reader.clearSearch(); }},
        {"overtaken",
         [&] {
             reader.search(text, u"abc"_qs);
             clock.advance(typingPause);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        reader.clearSearch();
        reader.search(longText, u"ab"_qs);
        clock.advance(typingPause);
        interrupt();
        finishWorkers();
        // The short text is searched on this thread, so its one hit at 18 is in place before the
        // late result comes in and must survive it.
        const QList<qint64> expected = std::string_view(name) == "overtaken" ? QList<qint64>{18} : QList<qint64>{};
        EXPECT_EQ(hitStarts(), expected) << name;
    }

    // Uninterrupted, the same search shows its first 200 hits.
    reader.search(longText, u"ab"_qs);
    clock.advance(typingPause);
    finishWorkers();
    EXPECT_EQ(reader.hits().size(), 200);
    EXPECT_EQ(reader.selectedHit(), 0);
}

TEST_F(ReaderControllerTest, SelectsOnlyAnExistingHitAndClearsOnlyWhatIsThere)
{
    reader.clearSearch();
    EXPECT_EQ(searchChanges.count(), 0);

    reader.search(text, u"ab"_qs);
    clock.advance(typingPause);
    const int before = searchChanges.count();
    // The three hits have the indexes 0 to 2, so 3 is the first one past the end.
    for (int ignored : {-1, 3, 99})
        reader.selectHit(ignored);
    EXPECT_EQ(searchChanges.count(), before);
    EXPECT_EQ(reader.selectedHit(), 0);
    reader.selectHit(2);
    EXPECT_EQ(reader.selectedHit(), 2);
    EXPECT_EQ(searchChanges.count(), before + 1);

    reader.clearSearch();
    EXPECT_EQ(searchChanges.count(), before + 2);
    EXPECT_TRUE(reader.query().isEmpty());
    EXPECT_TRUE(reader.hits().isEmpty());
    EXPECT_EQ(reader.selectedHit(), -1);

    // A pending search is dropped too, and so is one when the controller is disposed.
    reader.search(text, u"ab"_qs);
    reader.clearSearch();
    reader.search(text, u"abc"_qs);
    // Disposing ends the wait for "abc"; otherwise the advance below would bring its hit at 18.
    reader.dispose();
    clock.advance(typingPause);
    EXPECT_TRUE(reader.hits().isEmpty());
}

TEST_F(ReaderControllerTest, BindingAgainKeepsEverythingWhileAnotherDocumentStartsAfresh)
{
    annotations.add({u"d-1"_qs, AnnotationKind::bookmark, 4, 4, 0, std::nullopt, std::nullopt, std::nullopt});
    QSignalSpy annotationChanges(&reader, &ReaderController::annotationsChanged);
    reader.bind(u"d-1"_qs);
    EXPECT_EQ(reader.documentId(), u"d-1"_qs);
    EXPECT_EQ(reader.annotations().size(), 1);
    reader.search(text, u"ab"_qs);
    clock.advance(typingPause);

    // Written straight to the repository, so the reader's list shows whether bind() reads again.
    // It stays at one entry because binding the same id leaves everything in place.
    annotations.add({u"d-1"_qs, AnnotationKind::bookmark, 9, 9, 0, std::nullopt, std::nullopt, std::nullopt});
    reader.bind(u"d-1"_qs);
    EXPECT_EQ(reader.annotations().size(), 1); // not re-read
    EXPECT_EQ(reader.hits().size(), 3);
    EXPECT_EQ(annotationChanges.count(), 1);

    reader.bind(u"d-2"_qs);
    EXPECT_TRUE(reader.annotations().isEmpty());
    EXPECT_TRUE(reader.query().isEmpty());
    EXPECT_TRUE(reader.hits().isEmpty());
    EXPECT_EQ(reader.selectedHit(), -1);
    EXPECT_EQ(annotationChanges.count(), 2);
}

TEST_F(ReaderControllerTest, BookmarksToggleAndHighlightsRecolourTheirOwnRangeOnly)
{
    reader.bind(u"d-1"_qs);
    // The toggle returns the bookmark it adds and nothing when it removes one. A bookmark is a
    // point, with equal start and end, and is found only at exactly that offset.
    const std::optional<Annotation> first = reader.toggleBookmark(0, 40, u"Un paragraphe"_qs);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->startOffset, 40);
    EXPECT_EQ(first->endOffset, 40);
    EXPECT_TRUE(reader.hasBookmarkAt(40));
    EXPECT_FALSE(reader.hasBookmarkAt(41));

    clock.advance(60'000);
    EXPECT_FALSE(reader.toggleBookmark(0, 40, u"Un paragraphe"_qs));
    EXPECT_FALSE(reader.hasBookmarkAt(40));
    const std::optional<Annotation> second = reader.toggleBookmark(0, 40, u"Un paragraphe"_qs);
    ASSERT_TRUE(second);
    // Setting the bookmark again creates a new record rather than reviving the removed one; the
    // minute advanced above is what lets the creation times differ.
    EXPECT_NE(second->id, first->id);
    EXPECT_GT(second->createdAt, first->createdAt);

    const std::optional<Annotation> yellow = reader.highlight(1, HighlightColor::yellow, 10, 30, u"passage"_qs);
    clock.advance(1000);
    // The same start and end make this a recolouring: the id and creation time stay and the update
    // time moves on. The highlight covers [10, 30), so 29 has the colour and 30 has none.
    const std::optional<Annotation> blue = reader.highlight(1, HighlightColor::blue, 10, 30, u"passage"_qs);
    ASSERT_TRUE(yellow && blue);
    EXPECT_EQ(blue->id, yellow->id);
    EXPECT_EQ(blue->createdAt, yellow->createdAt);
    EXPECT_GT(blue->updatedAt, yellow->updatedAt);
    EXPECT_EQ(reader.highlights().size(), 1);
    EXPECT_EQ(reader.highlights()[0].color, HighlightColor::blue);
    EXPECT_EQ(reader.highlightColorAt(29), u"blue"_qs);
    EXPECT_EQ(reader.highlightColorAt(30), u""_qs);

    // Overlap is not enough to recolour. Offset 25 is now in both [10, 30) and [20, 30) and the
    // lower start wins, while 12 is in the first only, so removing there uncovers the second.
    const std::optional<Annotation> overlapping = reader.highlight(1, HighlightColor::pink, 20, 30, u"sage"_qs);
    ASSERT_TRUE(overlapping);
    EXPECT_NE(overlapping->id, yellow->id);
    EXPECT_EQ(reader.highlights().size(), 2);
    EXPECT_EQ(reader.highlightAt(25)->id, yellow->id); // the first in start order

    reader.removeHighlightAt(12);
    EXPECT_EQ(reader.highlights().size(), 1);
    EXPECT_EQ(reader.highlightAt(25)->id, overlapping->id);
    EXPECT_EQ(reader.annotations(), annotations.forDocument(u"d-1"_qs));
}

TEST_F(ReaderControllerTest, BlankNotesAreNotAddedButAnEditCanEmptyOne)
{
    reader.bind(u"d-1"_qs);
    EXPECT_FALSE(reader.addNote(u" \t\u00A0 "_qs, 0, 0, 12, u"Une phrase."_qs));
    EXPECT_TRUE(annotations.forDocument(u"d-1"_qs).isEmpty());

    const std::optional<Annotation> note = reader.addNote(u"  À revoir  "_qs, 2, 0, 12, u"Une phrase."_qs);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->body, u"À revoir"_qs);
    EXPECT_EQ(note->chapterPosition, 2);
    EXPECT_EQ(reader.notes().size(), 1);
    EXPECT_EQ(reader.noteModel()->count(), 1);

    clock.advance(1000);
    // Only a new note is refused when blank. An edit to blank keeps the record with an empty body,
    // so deleting stays a separate step.
    reader.editNote(*note, u"   "_qs);
    const QList<Annotation> stored = annotations.forDocument(u"d-1"_qs);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].body, u""_qs);
    EXPECT_EQ(stored[0].updatedAt, clock.now());
    EXPECT_EQ(reader.notes(), stored);

    reader.deleteAnnotationById(note->id);
    EXPECT_TRUE(reader.notes().isEmpty());
    EXPECT_EQ(reader.noteModel()->count(), 0);
}

TEST_F(ReaderControllerTest, TheListsByKindFollowTheAnnotationsInStartOrder)
{
    reader.bind(u"d-1"_qs);
    reader.addNote(u"n"_qs, 0, 50, 60, u"q"_qs);
    reader.toggleBookmark(0, 30, u"q"_qs);
    reader.highlight(0, HighlightColor::green, 40, 45, u"q"_qs);
    reader.toggleBookmark(0, 5, u"q"_qs);
    QList<qint64> starts;
    for (const Annotation& annotation : reader.annotations())
        starts.append(annotation.startOffset);
    EXPECT_EQ(starts, (QList<qint64>{5, 30, 40, 50}));
    ASSERT_EQ(reader.bookmarks().size(), 2);
    EXPECT_EQ(reader.bookmarks()[0].startOffset, 5);
    EXPECT_EQ(reader.bookmarkModel()->count(), 2);
    EXPECT_EQ(reader.highlightModel()->data(reader.highlightModel()->index(0), AnnotationListModel::ColorRole),
              u"green"_qs);
    EXPECT_EQ(reader.annotationModel()->data(reader.annotationModel()->index(3), AnnotationListModel::KindRole),
              u"note"_qs);
}

TEST_F(ReaderControllerTest, WithoutADocumentNothingIsStored)
{
    EXPECT_FALSE(reader.toggleBookmark(0, 3, u"q"_qs));
    EXPECT_FALSE(reader.highlight(0, HighlightColor::pink, 0, 3, u"q"_qs));
    EXPECT_FALSE(reader.addNote(u"note"_qs, 0, 0, 3, u"q"_qs));
    EXPECT_TRUE(annotations.forDocument(u"d-1"_qs).isEmpty());
    EXPECT_TRUE(reader.annotations().isEmpty());
}

TEST_F(ReaderControllerTest, AStoreErrorReachesTheCallerAndLeavesTheListsAsTheyWere)
{
    // A document that has no row: every write breaks the foreign key.
    reader.bind(u"gone"_qs);
    EXPECT_ANY_THROW(reader.toggleBookmark(0, 3, u"q"_qs));
    EXPECT_TRUE(reader.annotations().isEmpty());

    // The views' forms end quietly.
    QSignalSpy annotationChanges(&reader, &ReaderController::annotationsChanged);
    // These forms catch the error that the call above passes on. The lists change only after a
    // successful write, so they stay empty and no change is signalled.
    reader.toggleBookmarkAt(0, 3, u"q"_qs);
    reader.highlightRange(0, u"blue"_qs, 0, 3, u"q"_qs);
    reader.addNoteOn(u"note"_qs, 0, 0, 3, u"q"_qs);
    EXPECT_TRUE(reader.annotations().isEmpty());
    EXPECT_EQ(annotationChanges.count(), 0);
}

TEST_F(ReaderControllerTest, EqualSettingsChangeAndStoreNothing)
{
    QSignalSpy settingsChanges(&reader, &ReaderController::settingsChanged);
    // These values are the defaults already in force. Finding them equal before writing is what
    // keeps the file from being created.
    reader.updateSettings(ReadingSettings());
    reader.resetSettings();
    reader.changeSettings({{u"textScale"_qs, 1.0}, {u"typeface"_qs, u"system"_qs}});
    EXPECT_EQ(settingsChanges.count(), 0);
    EXPECT_FALSE(QFile::exists(preferencesPath));

    reader.changeSettings({{u"lineHeight"_qs, 2.0}, {u"keepScreenOn"_qs, true}, {u"width"_qs, u"wide"_qs}});
    EXPECT_EQ(settingsChanges.count(), 1);
    const ReadingSettings expected =
        ReadingSettings().copyWith({.lineHeight = 2.0, .width = ReadingWidth::wide, .keepScreenOn = true});
    EXPECT_EQ(reader.settings(), expected);
    // A fresh service reads the file again, so the value compared comes from disk and not from
    // memory.
    EXPECT_EQ(PreferencesService(PreferencesStore::load(preferencesPath)).readReadingSettings(), expected);
    EXPECT_EQ(reader.settingsValue().maxWidth, 980);

    // Built again from the stored settings, the controller starts with them.
    ReaderController again(annotations, preferences, clock);
    EXPECT_EQ(again.settings(), expected);
}

TEST_F(ReaderControllerTest, AFailedSettingsWriteIsNotReportedAndTheSettingsStay)
{
    // The preferences' folder is a file, so no write can succeed.
    test::writeFile(folder.filePath(u"blocked"_qs), "x");
    PreferencesService unwritable(PreferencesStore::load(folder.filePath(u"blocked/preferences.json"_qs)));
    ReaderController blocked(annotations, unwritable, clock);
    QSignalSpy settingsChanges(&blocked, &ReaderController::settingsChanged);
    const ReadingSettings justified = ReadingSettings().copyWith({.justify = true});
    // The choice still applies in this controller; only the copy on disk is lost.
    EXPECT_NO_THROW(blocked.updateSettings(justified));
    EXPECT_EQ(blocked.settings(), justified);
    EXPECT_EQ(settingsChanges.count(), 1);
}
