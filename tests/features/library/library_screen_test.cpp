/*
 * Runs the library tab and the paste screen in the application's own window. Items are found by
 * object name, then clicked, typed into or reached by keyboard, and the result is checked both on
 * screen and in the controllers, router and repository behind it. SetUp shows the window before it
 * makes the driver, and tests let the scene settle between an input and the checks that depend on
 * it. Data written directly to the repository or a DAO needs a refresh of its controller before
 * the screen can show it.
 */
#include "app.h"
#include "app_view.h"
#include "core/utils/clock.h"
#include "core/widgets/snack_host.h"
#include "data/local/app_database.h"
#include "data/local/device_file_dao.h"
#include "data/local/file_store.h"
#include "data/local/sqlite_statement.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "router/app_router.h"
#include "support/quick_driver.h"
#include "support/run_task.h"
#include "support/quiet_app_view.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// The QML module is linked statically, so its plugin has to be imported by name for the engine to
// find its types. The macro belongs outside any namespace.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;
using test::QuickDriver;
using test::runTask;

namespace {

// The library tab and the paste screen in the application's window, over the real root.
class LibraryScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view = test::createQuietAppView();
        ASSERT_TRUE(m_view && m_view->app());
        // A fixed size keeps the layout the same from run to run, including how many tiles fit in
        // the list.
        m_view->window()->resize(1000, 800);
        m_view->window()->show();
        app().preferences().markOnboardingCompleted();
        // The driver needs a window, which exists only from here on; hence the optional member.
        m_driver.emplace(m_view->window());
    }

    LirafonApp& app() { return *m_view->app(); }
    LibraryController& library() { return app().libraryController(); }
    const QuickDriver& ui() { return *m_driver; }

    void openLibrary()
    {
        app().router().go(u"/library"_qs);
        QuickDriver::settle(500);
    }

    Document store(const QString& text)
    {
        // The import bypasses the controller, which learns of the new document by the refresh that
        // follows.
        const ImportOutcome outcome = runTask(app().libraryRepository().importPastedText(text, {}));
        library().refresh();
        // std::get throws when the outcome is of another kind, so a test has to give a text that
        // imports as a new document.
        return std::get<ImportedDocument>(outcome).document;
    }

    // Many documents at once, as an old library holds them: one in ten a favourite novel.
    void storeMany(int count)
    {
        // One transaction for all rows: SQLite would otherwise commit each insert separately,
        // which is slow for thousands of them.
        app().database().transaction([&](SqliteConnection& connection) {
            SqliteStatement insert = connection.prepare(
                "INSERT INTO documents (id, title, author, category, format, original_name, size_bytes, "
                "content_hash, char_count, word_count, is_favorite, imported_at, last_opened_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            // One row in ten, at 0, 10, 20 and so on, is both a novel and a favourite, so 5000
            // rows hold 500 of each.
            for (int i = 0; i < count; ++i) {
                // Left without a value, so that author and last opening are stored as NULL.
                const std::optional<QString> author;
                const std::optional<qint64> opened;
                // The number padded with zeros to 64 characters serves as a distinct content hash:
                // row 42 gets 62 zeros and then 42. The import time grows by one per row, so no
                // two rows share a date.
                insert.bind(u"d"_qs + QString::number(i), u"Livre "_qs + QString::number(i), author,
                            i % 10 == 0 ? u"novel"_qs : u"document"_qs, u"epub"_qs, u"livre.epub"_qs, qint64(1000),
                            QString::number(i).rightJustified(64, u'0'), qint64(5000), qint64(900), i % 10 == 0 ? 1 : 0,
                            qint64(1'700'000'000'000) + i, opened);
                insert.run();
                // A prepared SQLite statement has to be reset before new values can be bound to
                // it.
                insert.reset();
            }
        });
        library().refresh();
    }

    void type(QQuickItem* field, const QString& text)
    {
        ASSERT_TRUE(field);
        field->forceActiveFocus();
        // Sets the whole text at once instead of sending keys, so it replaces what the field held.
        field->setProperty("text", text);
        QuickDriver::settle(50);
    }

    QQuickItem* tileTitled(const QString& title)
    {
        // The list makes tiles just for the rows near the visible part, so a document scrolled far
        // away is not found even though it is in the library.
        for (QQuickItem* tile : ui().findAll(u"documentTile"_qs)) {
            if (tile->property("title").toString() == title)
                return tile;
        }
        return nullptr;
    }

    QString subtitleOf(QQuickItem* tile)
    {
        // The subtitle is used without a check, so the tile has to be complete when this is
        // called.
        return QuickDriver::findIn(tile, u"tileSubtitle"_qs)->property("text").toString();
    }

    QObject* openSheetOf(const QString& title)
    {
        QQuickItem* tile = tileTitled(title);
        // Not an ASSERT, because those can only be used in functions that return nothing. A
        // missing tile is recorded here and the caller gets null.
        EXPECT_TRUE(tile);
        if (!tile)
            return nullptr;
        ui().click(QuickDriver::findIn(tile, u"tileOptions"_qs));
        QuickDriver::settle();
        return ui().findPopup(u"documentSheet"_qs);
    }

    QQuickItem* focused() { return m_view->window()->activeFocusItem(); }

    std::unique_ptr<AppView> m_view;
    std::optional<QuickDriver> m_driver;
};

} // namespace

TEST_F(LibraryScreenTest, AnEmptyLibraryShowsWhatToDoAndTheFormatsWithoutSearchSortOrAddButton)
{
    openLibrary();
    ASSERT_TRUE(ui().find(u"emptyLibrary"_qs));
    EXPECT_EQ(ui().text(u"emptyTitle"_qs), u"Votre bibliothèque est vide"_qs);
    EXPECT_EQ(ui().text(u"emptyAddButton"_qs), u"Ajouter un document"_qs);
    EXPECT_EQ(ui().text(u"formatsCaption"_qs), u"FORMATS ACCEPTÉS"_qs);
    QStringList chips;
    // Joins label and tooltip, as in "TXT=Fichier texte brut", so that one comparison covers both.
    for (QQuickItem* chip : ui().findAll(u"formatChip"_qs))
        chips.append(chip->property("text").toString() + u'=' + chip->property("tooltip").toString());
    ASSERT_EQ(chips.size(), 10);
    EXPECT_EQ(chips.first(), u"TXT=Fichier texte brut"_qs);
    EXPECT_EQ(chips.last(), u"PPTX=Une diapositive par chapitre, commentaires compris"_qs);
    // With no document there is nothing to search or sort, and the empty page has an add button of
    // its own.
    EXPECT_FALSE(ui().find(u"searchField"_qs));
    EXPECT_FALSE(ui().find(u"sortButton"_qs));
    EXPECT_FALSE(ui().find(u"addButton"_qs));

    // Its button opens the add sheet, also while an import runs.
    ui().click(ui().find(u"emptyAddButton"_qs));
    QuickDriver::settle();
    ASSERT_TRUE(ui().findPopup(u"sheet"_qs));
    EXPECT_EQ(ui().findPopup(u"sheet"_qs)->property("title").toString(), u"Ajouter un document"_qs);
}

TEST_F(LibraryScreenTest, ASearchThatMatchesNothingQuotesTheTrimmedQueryAndAnEmptyCategorySaysSo)
{
    store(u"Un texte à écouter."_qs);
    openLibrary();
    ASSERT_TRUE(ui().find(u"addButton"_qs));
    ASSERT_TRUE(ui().find(u"sortButton"_qs));

    type(ui().find(u"searchField"_qs), u"  zzz "_qs);
    // The controller keeps the query as typed, spaces included. Trimming is left to the matching
    // and to the message, which quotes "zzz".
    EXPECT_EQ(library().query(), u"  zzz "_qs);
    ASSERT_TRUE(ui().find(u"noMatch"_qs));
    EXPECT_EQ(ui().text(u"messageTitle"_qs), u"Aucun résultat"_qs);
    EXPECT_EQ(ui().text(u"messageText"_qs), u"Rien ne correspond à « zzz » dans cette catégorie."_qs);

    // A screen made again starts with the text the list is filtered by.
    QQmlComponent component(&m_view->engine(), QUrl(u"qrc:/qt/qml/Lirafon/features/library/LibraryScreen.qml"_qs));
    // Created with the application's engine but not placed in the window, so it is owned here. It
    // stands in for a screen rebuilt after the user comes back to the tab.
    std::unique_ptr<QObject> again(component.create());
    ASSERT_TRUE(again) << component.errorString().toStdString();
    EXPECT_EQ(QuickDriver::findIn(qobject_cast<QQuickItem*>(again.get()), u"searchField"_qs)->property("text"),
              u"  zzz "_qs);
    // Destroyed before the typing goes on, so that the screen in the window is again the only one
    // bound to the query.
    again.reset();

    // Three spaces count as no query, so the message is the one for an empty category and quotes
    // nothing.
    type(ui().find(u"searchField"_qs), u"   "_qs);
    ui().click(ui().find(u"filter_favorites"_qs));
    QuickDriver::settle(100);
    EXPECT_EQ(library().filterName(), u"favorites"_qs);
    EXPECT_EQ(ui().text(u"messageText"_qs), u"Aucun document dans cette catégorie pour le moment."_qs);

    // The clear button is there even for blank text, since the field is not empty; it goes once
    // the query is.
    ui().click(ui().find(u"clearSearch"_qs));
    ui().click(ui().find(u"filter_all"_qs));
    QuickDriver::settle(100);
    EXPECT_EQ(library().query(), QString());
    EXPECT_FALSE(ui().find(u"clearSearch"_qs));
    EXPECT_EQ(ui().findAll(u"documentTile"_qs).size(), 1);
}

TEST_F(LibraryScreenTest, TheTileLineReadsTheProgressAgainWhenTheLibraryShowsAfterListening)
{
    const Document document = store(u"Un texte à écouter, assez long pour avoir une progression."_qs);
    app().libraryRepository().updateDetails(document.id, document.title, u"Hugo"_qs, DocumentCategory::novel);
    library().refresh();
    openLibrary();
    QQuickItem* tile = tileTitled(document.title);
    ASSERT_TRUE(tile);
    // A document not yet begun has no progress part in its line.
    EXPECT_EQ(subtitleOf(tile), u"Hugo · TXT · 10 mots"_qs);

    app().router().push(u"/player"_qs);
    QuickDriver::settle();
    // The position goes to the repository without a word to the controller, as listening would
    // leave it. The text is 58 characters long, so half of it is offset 29, which reads as 50 %.
    app().libraryRepository().savePosition(document.id, {document.charCount / 2, 0, std::nullopt});
    app().router().pop();
    QuickDriver::settle();
    // The tile is looked up again, as the list may have made new items while the player was shown.
    EXPECT_EQ(subtitleOf(tileTitled(document.title)), u"Hugo · TXT · 10 mots · 50 % lu"_qs);
}

TEST_F(LibraryScreenTest, FiveThousandDocumentsMakeFewTilesAndAChipFiltersThem)
{
    storeMany(5000);
    openLibrary();
    QQuickItem* list = ui().find(u"documentList"_qs);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 5000);
    // The list counts 5000 rows but makes tiles for a screenful and a margin. A tile for each row
    // would make opening the library slow.
    EXPECT_LT(ui().findAll(u"documentTile"_qs).size(), 60);

    QElapsedTimer clock;
    clock.start();
    ui().click(ui().find(u"filter_novels"_qs));
    // Checked before any settling: the list has to be filtered by the time the click returns. One
    // row in ten is a novel, hence 500.
    EXPECT_EQ(list->property("count").toInt(), 500);
    // For the record: the measure lives in the benchmarks, not here.
    std::printf("chip to list: %lld ms\n", clock.elapsed());
    QuickDriver::settle(100);
    EXPECT_LT(ui().findAll(u"documentTile"_qs).size(), 60);
    // The stored novels are also the favourites, so after filtering each tile has its star.
    EXPECT_EQ(ui().findAll(u"tileFavorite"_qs).size(), ui().findAll(u"documentTile"_qs).size());
}

TEST_F(LibraryScreenTest, TheKeyboardReachesFieldChipsAndTilesAndEnterOpensATile)
{
    store(u"Premier texte."_qs);
    openLibrary();
    // Tab goes from the search field to the first chip, then to the next one, where Return selects
    // novels.
    ui().find(u"searchField"_qs)->forceActiveFocus();
    ui().key(Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), u"filter_all"_qs);
    ui().key(Qt::Key_Tab);
    ui().key(Qt::Key_Return);
    QuickDriver::settle(50);
    EXPECT_EQ(library().filterName(), u"novels"_qs);
    ui().find(u"filter_all"_qs)->forceActiveFocus();
    // Space selects a chip just as Return does. It also brings back the document, which is not a
    // novel.
    ui().key(Qt::Key_Space);
    QuickDriver::settle(100);
    EXPECT_EQ(library().filterName(), u"all"_qs);
    // The test does not fix how many stops lie between the chips and the first tile. The limit of
    // eight ends the loop if the focus never gets there, and the assertion below then fails.
    for (int i = 0; i < 8 && focused()->objectName() != u"documentTile"; ++i)
        ui().key(Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), u"documentTile"_qs);
    ui().key(Qt::Key_Return);
    // Opening a document is asynchronous, so the route changes some time after the key.
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));
    ASSERT_TRUE(app().player().content());
    EXPECT_EQ(app().player().content()->document.title, u"Premier texte."_qs);
}

TEST_F(LibraryScreenTest, TheDeviceSegmentCountsTheDeviceFilesAndShowsItsShelf)
{
    openLibrary();
    // With no device files the label has no count.
    EXPECT_EQ(ui().text(u"deviceShelfSegment"_qs), u"Appareil"_qs);
    StorageFolder folder;
    folder.treeUri = u"/home/moi/Documents"_qs;
    // Folder and tree share one path here, and the files build their own ids from it.
    folder.documentId = folder.treeUri;
    folder.name = u"Documents"_qs;
    folder.grantedAt = QDateTime::currentDateTime();
    DeviceFileDao dao(app().database());
    dao.upsertFolder(folder);
    QList<DeviceFile> files;
    for (int i = 0; i < 3; ++i) {
        DeviceFile file;
        file.treeUri = folder.treeUri;
        file.name = u"note%1.txt"_qs.arg(i);
        // The id is the folder's path followed by the name, as in /home/moi/Documents/note0.txt,
        // which keeps the three files distinct.
        file.documentId = folder.treeUri + u'/' + file.name;
        file.extension = u"txt"_qs;
        file.kind = FileKind::text;
        file.modifiedAt = folder.grantedAt;
        files.append(file);
    }
    dao.replaceFolderFiles(folder.treeUri, files, folder.grantedAt);
    // The rows were written through the DAO, so the controller has to read them before the label
    // can show 3.
    app().filesController().refresh();
    QuickDriver::settle(50);
    EXPECT_EQ(ui().text(u"deviceShelfSegment"_qs), u"Appareil · 3"_qs);

    ui().click(ui().find(u"deviceShelfSegment"_qs));
    QuickDriver::settle(100);
    EXPECT_TRUE(app().filesController().showDevice());
    EXPECT_TRUE(ui().find(u"deviceShelf"_qs));
    EXPECT_TRUE(ui().find(u"rescanButton"_qs));
    // One shelf takes the place of the other, and sorting goes with the imported one.
    EXPECT_FALSE(ui().find(u"importedShelf"_qs));
    EXPECT_FALSE(ui().find(u"sortButton"_qs));
    ui().click(ui().find(u"importedShelfSegment"_qs));
    QuickDriver::settle(100);
    EXPECT_FALSE(app().filesController().showDevice());
}

TEST_F(LibraryScreenTest, TheSheetSavesOnlyRealChangesAndAConfirmedDeletionUnloadsThePlayerFirst)
{
    const Document document = store(u"Un texte pour la fiche."_qs);
    openLibrary();
    QObject* sheet = openSheetOf(document.title);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->property("subtitle").toString(), u"Texte · Document"_qs);
    EXPECT_EQ(ui().find(u"readBadge"_qs)->property("label").toString(), u"Pas encore lu"_qs);
    EXPECT_EQ(ui().text(u"listenButton"_qs), u"Écouter"_qs);

    // The button belongs to the open sheet, so this pointer is used only until the sheet closes.
    QQuickItem* save = ui().find(u"saveButton"_qs);
    // Padding alone is no change: the trimmed title equals the stored one, and saving stays
    // disabled.
    type(ui().find(u"titleField"_qs), u"  "_qs + document.title + u"  "_qs);
    EXPECT_FALSE(save->isEnabled());

    // The favourite star twice: back to where it was, the sheet still open.
    ui().click(ui().find(u"favoriteButton"_qs));
    QuickDriver::settle(50);
    // The star is stored at once, without the save button.
    EXPECT_TRUE(app().libraryRepository().documentById(document.id)->isFavorite);
    EXPECT_EQ(ui().find(u"favoriteButton"_qs)->property("tooltip").toString(), u"Retirer des favoris"_qs);
    ui().click(ui().find(u"favoriteButton"_qs));
    QuickDriver::settle(50);
    EXPECT_FALSE(app().libraryRepository().documentById(document.id)->isFavorite);

    // An emptied title does not count as an edit by itself; the category chosen next is what
    // enables saving.
    type(ui().find(u"titleField"_qs), QString());
    ui().click(ui().find(u"category_course"_qs));
    QuickDriver::settle(50);
    ASSERT_TRUE(save->isEnabled());
    ui().click(save);
    QuickDriver::settle();
    EXPECT_FALSE(ui().findPopup(u"documentSheet"_qs));
    // The save kept the old title instead of storing an empty one.
    EXPECT_EQ(app().libraryRepository().documentById(document.id)->title, document.title);
    EXPECT_EQ(app().libraryRepository().documentById(document.id)->category, DocumentCategory::course);

    // The document in the player: deleting it unloads the player first.
    runTask(app().libraryActions().openDocument(ScreenContext{}, document.id));
    // Going back leaves the document loaded in the player, which is the state the deletion has to
    // deal with.
    app().router().pop();
    QuickDriver::settle();
    ASSERT_TRUE(app().player().content());
    ASSERT_TRUE(openSheetOf(document.title));
    ui().click(ui().find(u"deleteButton"_qs));
    QuickDriver::settle();
    // The confirmation may be found as a popup or by its button; either will do.
    ASSERT_TRUE(ui().findPopup(u"dialog"_qs) || ui().find(u"confirmButton"_qs));
    ui().click(ui().find(u"confirmButton"_qs));
    // The deletion goes on after the click returns, so the test waits for the row to go before it
    // looks at the rest.
    ASSERT_TRUE(QuickDriver::waitFor([&] { return !app().libraryRepository().documentById(document.id); }));
    QuickDriver::settle();
    EXPECT_FALSE(ui().findPopup(u"documentSheet"_qs));
    EXPECT_FALSE(app().player().content());
    EXPECT_FALSE(QDir(app().fileStore().documentDir(document.id)).exists());
    EXPECT_FALSE(tileTitled(document.title));
    EXPECT_TRUE(ui().find(u"emptyLibrary"_qs));
}

TEST_F(LibraryScreenTest, ThePasteScreenPastesImportsOnceAndTheBackFromThePlayerSkipsIt)
{
    app().router().go(u"/library"_qs);
    // Pushed over the library, so that the library is what lies underneath when the player is left
    // at the end.
    app().router().push(u"/coller"_qs);
    QuickDriver::settle(500);
    ASSERT_TRUE(ui().find(u"pasteTextScreen"_qs));
    QQuickItem* importButton = ui().find(u"importButton"_qs);
    // White space alone holds no words, so there is nothing to import and the button stays
    // disabled.
    type(ui().find(u"pasteBodyField"_qs), u" \n\n "_qs);
    EXPECT_EQ(ui().text(u"wordCount"_qs), u"Rien à importer pour l’instant"_qs);
    EXPECT_FALSE(importButton->isEnabled());

    type(ui().find(u"pasteBodyField"_qs), QString());
    QGuiApplication::clipboard()->setText(u"abc"_qs);
    // The first paste fills the empty field with "abc". The second adds to it after a blank line,
    // which gives "abc", two line breaks and "abc", counted as two words.
    ui().click(ui().find(u"pasteButton"_qs));
    ui().click(ui().find(u"pasteButton"_qs));
    QuickDriver::settle(50);
    EXPECT_EQ(ui().find(u"pasteBodyField"_qs)->property("text").toString(), u"abc\n\nabc"_qs);
    EXPECT_EQ(ui().text(u"wordCount"_qs), u"2 mots"_qs);

    QGuiApplication::clipboard()->clear();
    ui().click(ui().find(u"pasteButton"_qs));
    QuickDriver::settle(50);
    EXPECT_EQ(ui().text(u"snackMessage"_qs), u"Le presse-papiers est vide."_qs);
    // An empty clipboard brings a message and leaves the text as it was.
    EXPECT_EQ(ui().find(u"pasteBodyField"_qs)->property("text").toString(), u"abc\n\nabc"_qs);

    // Two quick clicks import once (the snack put away first: it lies over the button); the
    // player takes the paste screen's place.
    m_view->window()->findChild<SnackHost*>()->hide();
    QuickDriver::settle();
    ui().click(importButton);
    // The second click comes before the first import has led away from the screen, so it has to be
    // ignored.
    ui().click(importButton);
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));
    QuickDriver::settle();
    EXPECT_EQ(library().documentCount(), 1);
    EXPECT_EQ(app().player().content()->text, u"abc\n\nabc"_qs);
    ASSERT_TRUE(app().router().pop());
    // Back from the player reaches the library, which shows that /coller is no longer on the
    // stack.
    EXPECT_EQ(app().router().location(), u"/library"_qs);
}
