/*
 * Drives the device shelf and its file list through the application's window with clicks and keys,
 * then checks the items on screen against the files controller, the router and the disk. The
 * fixture builds the view and gets past the onboarding; a test then opens the shelf, which has to
 * be showing before a folder can be added. Adding a folder clicks the shelf's button, answers the
 * folder dialog and returns once the controller is idle again. From there the tests look tiles,
 * sheet rows and messages up by object name and act on them.
 */
#include "app.h"
#include "app_view.h"
#include "core/utils/clock.h"
#include "core/widgets/snack_host.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_controller.h"
#include "router/app_router.h"
#include "support/file_helpers.h"
#include "support/quick_driver.h"
#include "support/run_task.h"
#include "support/quiet_app_view.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace lirafon;
using test::QuickDriver;
using test::runTask;

namespace {

// The library's device shelf and the file list in the application's window, over the real root,
// the real folder dialog and folders of the test's own on disk.
class DeviceShelfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The view can exist without an application, as after a failed start-up, so both are
        // checked. A fatal failure here keeps the test body from running on a null pointer.
        m_view = test::createQuietAppView();
        ASSERT_TRUE(m_view && m_view->app());
        app().registerPlugin(u"file_selector"_qs);
        // Until this is set the router holds on to the onboarding page, and going to the library
        // would not leave it.
        app().preferences().markOnboardingCompleted();
        m_view->window()->resize(1000, 800);
        m_view->window()->show();
        m_driver.emplace(m_view->window());
    }

    LirafonApp& app() { return *m_view->app(); }
    FilesController& files() { return app().filesController(); }
    const QuickDriver& ui() { return *m_driver; }

    // A failed ASSERT in a helper like this one ends the helper, not the test that called it; the
    // test is still marked as failed.
    void openShelf()
    {
        app().router().go(u"/library"_qs);
        files().showShelf(true);
        // The onboarding's page fades out first.
        ASSERT_TRUE(ui().waitForStacks());
        QuickDriver::settle(300);
    }

    // A folder of the user's, under the test's disk, with these files (each holding its name).
    QString folderWith(const QString& name, const QStringList& names)
    {
        // mkpath creates missing parents and accepts a folder that already exists, so nested
        // folders can be made in either order, as with "Documents/Cours/2024" before "Documents".
        const QString path = m_disk.filePath(name);
        QDir().mkpath(path);
        for (const QString& file : names)
            test::writeFile(path + u'/' + file, file.toUtf8());
        return path;
    }

    // Answers the folder dialog the shelf opened with that folder, and waits for the scan.
    void choose(const QString& path)
    {
        // The dialog is found by its class name among the window's descendants, and is driven
        // through properties and invokeMethod, so its C++ type is not needed here.
        QObject* dialog = nullptr;
        for (QObject* object : m_view->window()->findChildren<QObject*>()) {
            if (QByteArray(object->metaObject()->className()) == "QQuickFolderDialog")
                dialog = object;
        }
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(QuickDriver::waitFor([&] { return dialog->property("visible").toBool(); }));
        // setProperty returns false when the dialog declares no such property, so a wrong name
        // fails here instead of leaving the dialog without a folder.
        ASSERT_TRUE(dialog->setProperty("selectedFolder", QUrl::fromLocalFile(path)));
        QMetaObject::invokeMethod(dialog, "accept");
        // Choosing is a stage of its own, before the scan, so idle marks the end of the whole
        // operation and not just the closing of the dialog.
        ASSERT_TRUE(QuickDriver::waitFor([&] { return files().stage() == FilesStage::idle; }));
        QuickDriver::settle(100);
    }

    void addFolder(const QString& path)
    {
        // A shelf without folders offers emptyAction, which the first folder of a test goes
        // through when addFolderButton is not found.
        ui().click(ui().find(u"addFolderButton"_qs) ? ui().find(u"addFolderButton"_qs) : ui().find(u"emptyAction"_qs));
        choose(path);
    }

    // An item of that name, shown or not.
    QQuickItem* anyItem(const QString& name, QQuickItem* from = nullptr)
    {
        // Without a starting item the walk covers the whole window, depth first. Visibility is not
        // looked at, so a test can get hold of a stage view while it is still hidden and connect
        // to signals before it shows.
        QQuickItem* root = from ? from : m_view->window()->contentItem();
        if (root->objectName() == name)
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = anyItem(name, child))
                return found;
        }
        return nullptr;
    }

    // A null item or a missing label gives an empty string, so a comparison fails with a readable
    // message instead of crashing.
    QString textIn(QQuickItem* item, const QString& name)
    {
        QQuickItem* found = item ? QuickDriver::findIn(item, name) : nullptr;
        return found ? found->property("text").toString() : QString();
    }

    SnackHost* snacks() { return m_view->window()->findChild<SnackHost*>(); }
    // The message counts only while the host shows it: an empty string means that nothing is on
    // screen, even if an old text is still stored.
    QString snack() { return snacks() && snacks()->shown() ? snacks()->message() : QString(); }
    void hideSnack()
    {
        if (snacks())
            snacks()->hide();
    }

    // Tiles of one kind share an object name, so their "name" property tells them apart. Gives
    // null when none matches.
    QQuickItem* tileNamed(const QString& objectName, const QString& name)
    {
        for (QQuickItem* tile : ui().findAll(objectName)) {
            if (tile->property("name").toString() == name)
                return tile;
        }
        return nullptr;
    }

    // The rows of the open action sheet.
    QList<QQuickItem*> sheetRows()
    {
        // A row is recognised by having an "entry" property, since property() gives an invalid
        // value for one that does not exist. Rows come in child order, which the comparisons of
        // sheetEntries rely on; with no sheet open the list is empty.
        QList<QQuickItem*> rows;
        QObject* sheet = ui().findPopup(u"sheet"_qs);
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->property("entry").isValid() && item->isVisible())
                rows.append(item);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        if (sheet)
            collect(sheet->property("contentItem").value<QQuickItem*>());
        return rows;
    }

    // The labels of the open sheet's entries, with "(off)" after a disabled one.
    QStringList sheetEntries()
    {
        QStringList labels;
        for (QQuickItem* row : sheetRows())
            labels.append(row->property("label").toString() + (row->isEnabled() ? u""_qs : u" (off)"_qs));
        return labels;
    }

    // Matches the bare label, without the "(off)" that sheetEntries adds. It returns right after
    // the tap because the sheet may close and take the remaining rows of the list with it.
    void tapSheetEntry(const QString& label)
    {
        for (QQuickItem* row : sheetRows()) {
            if (row->property("label").toString() == label) {
                ui().click(row);
                QuickDriver::settle();
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }

    // Members are destroyed in reverse order: the driver goes before the window it was given, and
    // the view before the temporary folder whose files it lists.
    QTemporaryDir m_disk;
    std::unique_ptr<AppView> m_view;
    std::optional<QuickDriver> m_driver;
};

} // namespace

TEST_F(DeviceShelfTest, ChoosingAFolderShowsItsStagesAndFillsTheShelf)
{
    EXPECT_FALSE(files().loaded());
    openShelf();
    // Shown once, the shelf asks for the first load.
    EXPECT_TRUE(files().loaded());
    ASSERT_TRUE(ui().find(u"noFolders"_qs));
    EXPECT_EQ(ui().text(u"messageTitle"_qs), u"Vos fichiers, ici"_qs);

    // Ten files here (3 images, 2 PDF, 1 Word, 4 text) and one EPUB in the sub-folder below make
    // the 11 that the messages and cards are checked against.
    const QString path =
        folderWith(u"Mes fichiers"_qs, {u"a.png"_qs, u"b.png"_qs, u"c.png"_qs, u"a.pdf"_qs, u"b.pdf"_qs, u"a.docx"_qs,
                                        u"a.txt"_qs, u"b.txt"_qs, u"c.txt"_qs, u"d.txt"_qs});
    folderWith(u"Mes fichiers/Livres"_qs, {u"roman.epub"_qs});

    // What the stage view says at each step of the choice.
    QStringList seen;
    QQuickItem* stageView = anyItem(u"filesStageView"_qs);
    ASSERT_TRUE(stageView);
    const auto note = [&] {
        // The view's queued updates only: the scan must go on meanwhile.
        QTest::qWait(0);
        if (stageView->isVisible())
            seen.append(stageView->property("title").toString() + u'|' + stageView->property("message").toString());
    };
    // Connected before the click, or the first stage would be missed. Each entry of the list is
    // "title|message" as shown at that moment.
    QObject::connect(&files(), &FilesController::stageChanged, stageView, note);
    QObject::connect(&files(), &FilesController::progressChanged, stageView, note);
    ui().click(ui().find(u"emptyAction"_qs));
    choose(path);
    // This stage has no message, so its entry ends at the bar. value(0) gives an empty string if
    // nothing was recorded.
    EXPECT_EQ(seen.value(0), u"Choix du dossier…|"_qs);
    // The count is cumulative: 10 after the chosen folder, then 11 once its sub-folder is read.
    // Other entries may come between.
    EXPECT_TRUE(seen.contains(u"Analyse du dossier…|Mes fichiers — 10 fichiers trouvés"_qs))
        << seen.join(u'\n').toStdString();
    EXPECT_TRUE(seen.contains(u"Analyse du dossier…|Livres — 11 fichiers trouvés"_qs))
        << seen.join(u'\n').toStdString();
    EXPECT_EQ(snack(), u"11 fichiers dans vos dossiers"_qs);

    const std::pair<QString, QString> cards[] = {
        {u"kindCard_image"_qs, u"3 fichiers"_qs},
        {u"kindCard_pdf"_qs, u"2 fichiers"_qs},
        {u"kindCard_word"_qs, u"1 fichier"_qs},
        {u"kindCard_text"_qs, u"4 fichiers"_qs},
        {u"allCard"_qs, u"11"_qs},
        {u"recentCard"_qs, u"0"_qs},
        {u"favouritesCard"_qs, u"0"_qs},
    };
    // The four kinds add up to 10, one short of the total because of the EPUB. A scan alone makes
    // nothing recent or favourite.
    for (const auto& [card, count] : cards)
        EXPECT_EQ(textIn(ui().find(card), u"shelfCardCount"_qs), count) << card.toStdString();
    QQuickItem* folder = tileNamed(u"folderTile"_qs, u"Mes fichiers"_qs);
    ASSERT_TRUE(folder);
    EXPECT_EQ(textIn(folder, u"folderSubtitle"_qs), u"11 fichiers"_qs);

    // The EPUB has no kind card: it is under "Tous" and in its folder.
    ui().click(ui().find(u"allCard"_qs));
    QuickDriver::settle();
    EXPECT_EQ(ui().text(u"appBarTitle"_qs), u"Tous"_qs);
    EXPECT_TRUE(tileNamed(u"fileTile"_qs, u"roman.epub"_qs));
    app().router().pop();
    QuickDriver::settle();
    ui().click(folder);
    QuickDriver::settle();
    EXPECT_EQ(ui().text(u"appBarTitle"_qs), u"Mes fichiers"_qs);
    ASSERT_TRUE(ui().find(u"folderRow"_qs));
    ui().click(ui().find(u"folderRow"_qs));
    QuickDriver::settle();
    EXPECT_TRUE(tileNamed(u"fileTile"_qs, u"roman.epub"_qs));
}

TEST_F(DeviceShelfTest, AFolderGoneFromDiskIsUnavailableAndRemovingItOnlyForgetsIt)
{
    openShelf();
    const QString path = folderWith(u"Cours"_qs, {u"plan.txt"_qs, u"notes.txt"_qs});
    addFolder(path);
    ASSERT_TRUE(files().hasFolders());

    // A file opened from the list becomes a document of the library.
    ui().click(ui().find(u"allCard"_qs));
    QuickDriver::settle();
    ui().click(tileNamed(u"fileTile"_qs, u"plan.txt"_qs));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));
    app().router().go(u"/library"_qs);
    QuickDriver::settle();
    ASSERT_EQ(app().libraryController().documentCount(), 1);

    // Renaming takes the folder from the path the shelf knows but keeps its files, so their
    // content can be compared at the end.
    const QString moved = m_disk.filePath(u"Cours déplacé"_qs);
    ASSERT_TRUE(QDir().rename(path, moved));
    const QByteArray plan = test::readFile(moved + u"/plan.txt"_qs);
    ui().click(ui().find(u"shelfRescanButton"_qs));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return files().stage() == FilesStage::idle; }));
    QuickDriver::settle();
    EXPECT_EQ(snack(), u"Ce dossier n’est plus accessible"_qs);
    QQuickItem* tile = tileNamed(u"folderTile"_qs, u"Cours"_qs);
    ASSERT_TRUE(tile);
    EXPECT_EQ(textIn(tile, u"folderSubtitle"_qs), u"Dossier inaccessible"_qs);
    // An unavailable folder does not open: the location stays on the shelf.
    ui().click(tile);
    QuickDriver::settle();
    EXPECT_EQ(app().router().location(), u"/library"_qs);

    ui().click(QuickDriver::findIn(tile, u"folderOptions"_qs));
    QuickDriver::settle();
    EXPECT_EQ(sheetEntries(), (QStringList{u"Actualiser"_qs, u"Retirer"_qs}));
    tapSheetEntry(u"Retirer"_qs);
    QObject* dialog = ui().findPopup(u"dialog"_qs);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("title").toString(), u"Retirer ce dossier ?"_qs);
    EXPECT_TRUE(dialog->property("message").toString().contains(u"« Cours »"_qs));
    // Cancelled: nothing changes.
    ui().click(ui().find(u"cancelButton"_qs));
    QuickDriver::settle();
    EXPECT_TRUE(files().hasFolders());

    ui().click(QuickDriver::findIn(tile, u"folderOptions"_qs));
    QuickDriver::settle();
    tapSheetEntry(u"Retirer"_qs);
    ui().click(ui().find(u"confirmButton"_qs));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return snack() == u"Dossier retiré."_qs; }));
    EXPECT_FALSE(files().hasFolders());
    EXPECT_EQ(files().countAll(), 0);
    EXPECT_TRUE(ui().find(u"noFolders"_qs));
    // The user's files are as they were, and the imported document stays.
    EXPECT_EQ(test::entriesOf(moved), (QStringList{u"notes.txt"_qs, u"plan.txt"_qs}));
    EXPECT_EQ(test::readFile(moved + u"/plan.txt"_qs), plan);
    EXPECT_EQ(app().libraryController().documentCount(), 1);
}

TEST_F(DeviceShelfTest, ARemovalConfirmedAfterTheFolderWentDoesNothing)
{
    openShelf();
    addFolder(folderWith(u"Cours"_qs, {u"plan.txt"_qs}));
    ui().click(ui().find(u"folderOptions"_qs));
    QuickDriver::settle();
    tapSheetEntry(u"Retirer"_qs);
    ASSERT_TRUE(ui().findPopup(u"dialog"_qs));
    // Removes the folder through the controller while the dialog is still open, so the
    // confirmation below concerns a folder that is already gone.
    runTask(files().removeFolder(files().folders().first()));
    // Clears what the direct removal may have shown, so a message found at the end can only come
    // from the confirmation.
    hideSnack();
    QuickDriver::settle();
    ui().click(ui().find(u"confirmButton"_qs));
    QuickDriver::settle();
    EXPECT_EQ(snack(), u""_qs);
}

TEST_F(DeviceShelfTest, BackInsideASubFolderGoesUpOneLevelFromEveryPath)
{
    openShelf();
    // Each level holds a single sub-folder, so looking up "folderRow" by name alone is
    // unambiguous.
    folderWith(u"Documents/Cours/2024"_qs, {u"td.txt"_qs});
    folderWith(u"Documents"_qs, {u"lettre.txt"_qs});
    addFolder(m_disk.filePath(u"Documents"_qs));

    // The trail leaves out the chosen folder, which the app bar names: it is absent at the top and
    // reads "Cours / 2024" two levels down.
    const auto enterBoth = [&] {
        ui().click(tileNamed(u"folderTile"_qs, u"Documents"_qs));
        QuickDriver::settle();
        ASSERT_FALSE(ui().find(u"trailRow"_qs));
        ui().click(ui().find(u"folderRow"_qs));
        QuickDriver::settle();
        ui().click(ui().find(u"folderRow"_qs));
        QuickDriver::settle();
        ASSERT_EQ(ui().text(u"trail"_qs), u"Cours / 2024"_qs);
        EXPECT_EQ(ui().text(u"appBarTitle"_qs), u"Documents"_qs);
        EXPECT_TRUE(tileNamed(u"fileTile"_qs, u"td.txt"_qs));
    };
    QQuickWindow* window = m_view->window();
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"Escape", [&] { ui().key(Qt::Key_Escape); }},
        {"Alt+Left", [&] { ui().key(Qt::Key_Left, Qt::AltModifier); }},
        {"mouse back", [&] { QTest::mouseClick(window, Qt::BackButton, {}, QPoint(500, 400)); }},
        {"app bar back", [&] { ui().click(ui().find(u"backButton"_qs)); }},
        {"up button", [&] { ui().click(ui().find(u"upButton"_qs)); }},
    };
    // Each way back goes from 2024 to Cours, then to the top, then out to the shelf, which is
    // where the next round has to start.
    for (const auto& [name, back] : paths) {
        SCOPED_TRACE(name);
        enterBoth();
        back();
        QuickDriver::settle();
        EXPECT_EQ(ui().text(u"trail"_qs), u"Cours"_qs);
        back();
        QuickDriver::settle();
        EXPECT_FALSE(ui().find(u"trailRow"_qs));
        EXPECT_TRUE(tileNamed(u"fileTile"_qs, u"lettre.txt"_qs));
        EXPECT_EQ(app().router().location(), u"/library/fichiers"_qs);
        // At the top the up button is gone; every other back leaves the list.
        EXPECT_FALSE(ui().find(u"upButton"_qs));
        if (QByteArray(name) == "up button")
            ui().click(ui().find(u"backButton"_qs));
        else
            back();
        QuickDriver::settle();
        EXPECT_EQ(app().router().location(), u"/library"_qs);
    }
}

TEST_F(DeviceShelfTest, FileTilesShowWhatCanBeReadAndTheSheetActsOnTheFile)
{
    openShelf();
    const QString path = folderWith(u"Divers"_qs, {u"vieux.doc"_qs, u"lettre.txt"_qs});
    // A photo of a printed line, for the real text recognition.
    QImage photo(1400, 260, QImage::Format_RGB32);
    photo.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&photo);
        QFont font(u"DejaVu Sans"_qs);
        font.setPixelSize(90);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(photo.rect(), Qt::AlignCenter, u"Bonjour le monde"_qs);
    }
    ASSERT_TRUE(photo.save(path + u"/photo.png"_qs));
    addFolder(path);
    ui().click(ui().find(u"allCard"_qs));
    QuickDriver::settle();

    QQuickItem* doc = tileNamed(u"fileTile"_qs, u"vieux.doc"_qs);
    ASSERT_TRUE(doc);
    // Only the two ends of the subtitle are compared; what stands between them is left open.
    EXPECT_TRUE(textIn(doc, u"fileSubtitle"_qs).startsWith(u"DOC · "_qs));
    EXPECT_TRUE(textIn(doc, u"fileSubtitle"_qs).endsWith(u" · non lisible"_qs));
    EXPECT_FALSE(doc->property("readable").toBool());
    ui().click(QuickDriver::findIn(doc, u"fileOptions"_qs));
    QuickDriver::settle();
    EXPECT_EQ(sheetEntries(), (QStringList{u"Écouter (off)"_qs, u"Ajouter aux favoris"_qs}));
    // A favourite set in the sheet shows its star at once.
    tapSheetEntry(u"Ajouter aux favoris"_qs);
    // The tile is looked up again, as the list may have rebuilt it after the change.
    doc = tileNamed(u"fileTile"_qs, u"vieux.doc"_qs);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(QuickDriver::findIn(doc, u"fileFavorite"_qs));
    ui().click(doc);
    ASSERT_TRUE(QuickDriver::waitFor([&] { return snack() == u"Les fichiers .doc ne sont pas lisibles"_qs; }));
    EXPECT_EQ(app().router().location(), u"/library/fichiers"_qs);

    // The photo: the list shows the opening while its text is read, then the player opens.
    bool openingShown = false;
    QQuickItem* openingView = anyItem(u"openingView"_qs);
    ASSERT_TRUE(openingView);
    // The view is visible only during the opening, so the flag keeps the first sighting even when
    // a later stage hides it again.
    QObject::connect(&files(), &FilesController::stageChanged, openingView,
                     [&] { openingShown = openingShown || openingView->isVisible(); });
    hideSnack();
    ui().click(tileNamed(u"fileTile"_qs, u"photo.png"_qs));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));
    EXPECT_TRUE(openingShown);
    EXPECT_EQ(snack(), u"Texte reconnu sur l’image. Relisez-le : la machine se trompe."_qs);
    app().router().pop();
    QuickDriver::settle();
    QQuickItem* photoTile = tileNamed(u"fileTile"_qs, u"photo.png"_qs);
    ASSERT_TRUE(photoTile);
    EXPECT_TRUE(textIn(photoTile, u"fileSubtitle"_qs).endsWith(u" · déjà dans la bibliothèque"_qs));
    // Takes away the recognition message, so the check below reads the one of the second opening.
    hideSnack();
    ui().click(photoTile);
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));
    EXPECT_EQ(snack(), u"Ce fichier était déjà dans votre bibliothèque."_qs);
}

TEST_F(DeviceShelfTest, TheWindowKeepsDrawingThroughALargeScanItsCountMoving)
{
    openShelf();
    const QString path = m_disk.filePath(u"Archives"_qs);
    // 40 folders of 500 empty files make the 20,000 expected below.
    for (int folder = 0; folder < 40; ++folder) {
        const QString sub = path + u"/lot"_qs + QString::number(folder);
        QDir().mkpath(sub);
        for (int i = 0; i < 500; ++i) {
            QFile file(sub + u"/f"_qs + QString::number(i) + u".txt"_qs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QSet<QString> messages;
    int frames = 0;
    QQuickItem* stageView = anyItem(u"filesStageView"_qs);
    // frameSwapped can come from the render thread. With the stage view as context the call is
    // queued to the thread of that view, where the counters and the controller are used.
    QObject::connect(m_view->window(), &QQuickWindow::frameSwapped, stageView, [&] {
        if (files().stage() == FilesStage::scanning) {
            ++frames;
            messages.insert(stageView->property("message").toString());
        }
    });
    addFolder(path);
    EXPECT_EQ(files().countAll(), 20'000);
    // Frames alone could repeat one picture; the distinct messages show that the count moved
    // between them.
    EXPECT_GE(frames, 3);
    EXPECT_GE(messages.size(), 3);
}
