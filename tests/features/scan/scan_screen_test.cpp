/*
 * Plays the scan screen as a user does, with clicks and keys in a real window, and checks both
 * what is shown and what the controller, router and library hold. pickPage clicks the gallery
 * button; the application then asks for a file, answerDialog gives it m_picture, and the scripted
 * recogniser supplies the text. Work goes on in the event loop after a click, so tests let it
 * settle or wait for a condition before they look. SetUp opens /scan above /home, which is where
 * leaving the screen must lead.
 */
#include "app.h"
#include "app_view.h"
#include "data/local/file_store.h"
#include "data/services/preferences_service.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "features/scan/scan_controller.h"
#include "features/shell/dialog_broker.h"
#include "router/app_router.h"
#include "support/file_helpers.h"
#include "support/page_pictures.h"
#include "support/quick_driver.h"
#include "support/quiet_app_view.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// A QML module linked in statically has to be imported by name, or the engine does not find its
// types.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The scan screen in the application's window over a scripted recogniser; the system's file
// dialog is answered with the picture the test chose.
class ScanScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppView::Options options = quietAppOptions();
        // The lambda holds its own shared pointer to the script, so what a test changes in
        // m_script later reaches each recogniser made from it.
        options.recognizer = [script = m_script] { return std::make_unique<ScriptedRecognizer>(script); };
        m_view = AppView::create(std::move(options));
        // The lines below and the helpers use the view without checking it. A fatal failure in
        // SetUp also keeps the test body from running.
        ASSERT_TRUE(m_view && m_view->app());
        m_view->window()->resize(900, 1000);
        m_view->window()->show();
        app().registerPlugin(QString::fromUtf16(DialogBroker::filePluginName));
        app().preferences().markOnboardingCompleted();
        // The connection is queued so that the answer comes once the signal has been delivered,
        // when the window has had its turn to open the dialog. The window as context ends the
        // connection along with it.
        QObject::connect(
            &app().dialogs(), &DialogBroker::fileRequested, m_view->window(), [this] { answerDialog(); },
            Qt::QueuedConnection);
        // The driver needs the window, which exists only from here on, hence the optional.
        m_driver.emplace(m_view->window());
        app().router().go(u"/home"_qs);
        app().router().push(u"/scan"_qs);
        QuickDriver::settle();
    }

    LirafonApp& app() { return *m_view->app(); }
    ScanController& scan() { return app().scanController(); }
    const QuickDriver& ui() { return *m_driver; }
    QString scanFolder() { return app().fileStore().cacheDirectory() + u"/scan"_qs; }

    // The picture is chosen in the window's file dialog, as the user would: the dialog's own
    // page takes the file and is accepted.
    void answerDialog()
    {
        // Uses the picture set at the moment the dialog opens, so a test must set m_picture before
        // it clicks.
        const std::optional<QString> title = ui().acceptFileDialog(m_picture);
        // A failure here leaves this slot but not the test, which goes on to its own wait.
        ASSERT_TRUE(title) << "no file dialog in the window";
        EXPECT_EQ(*title, u"Choisir une photo existante"_qs);
    }

    // Picks a drawn page with the full-width button and waits for the scan to be idle again.
    void pickPage(const QString& text, const QString& name = u"page.png"_qs)
    {
        m_picture = drawPage(m_dir.filePath(name));
        m_script->texts = {text};
        // The spy has to exist before the click, or the first change of stage could be missed.
        QSignalSpy stages(&scan(), &ScanController::stageChanged);
        ui().click(ui().find(u"scanGalleryButton"_qs));
        // The scan is idle before it starts as well, so idle alone could be true at once. A change
        // of stage must have been seen too.
        ASSERT_TRUE(QuickDriver::waitFor([&] { return !stages.isEmpty() && scan().stage() == ScanStage::idle; }));
        QuickDriver::settle();
    }

    // Reads the texts from the fields on the screen and not from the controller, so it shows what
    // the user sees.
    QStringList pageTexts()
    {
        QStringList texts;
        for (QQuickItem* field : ui().findAll(u"scanPageText"_qs))
            texts.append(field->property("text").toString());
        return texts;
    }

    static QString words(int count) { return QStringList(count, u"mot"_qs).join(u' '); }

    QTemporaryDir m_dir;
    QString m_picture;
    // The view and the driver are declared last and so destroyed first, while the script and the
    // picture folder they use still exist.
    std::shared_ptr<RecognizerScript> m_script = std::make_shared<RecognizerScript>();
    std::unique_ptr<AppView> m_view;
    std::optional<QuickDriver> m_driver;
};

} // namespace

TEST_F(ScanScreenTest, PicturesChosenFromTheDialogBecomeCardsCountedInTheSummary)
{
    // This machine has no camera: one button to the pictures replaces both.
    EXPECT_FALSE(ui().find(u"scanCameraButton"_qs));
    // Saving is offered once there is a page, as the end of this test shows.
    EXPECT_FALSE(ui().find(u"scanSaveButton"_qs));
    ASSERT_TRUE(ui().find(u"scanGalleryButton"_qs));
    EXPECT_EQ(ui().text(u"scanGalleryButton"_qs), u"Choisir une photo existante"_qs);

    pickPage(words(10), u"one.png"_qs);
    pickPage(words(15), u"two.webp"_qs);
    EXPECT_EQ(ui().findAll(u"scanPageCard"_qs).size(), 2);
    // 10 words from the first page and 15 from the second.
    EXPECT_EQ(ui().text(u"scanSummary"_qs), u"2 pages · 25 mots reconnus"_qs);
    EXPECT_EQ(pageTexts(), (QStringList{words(10), words(15)}));
    EXPECT_TRUE(ui().find(u"scanSaveButton"_qs));
}

TEST_F(ScanScreenTest, TypingInACardKeepsItsFocusAndCursorAndChangesOnlyItsPage)
{
    pickPage(u"Premiere page"_qs, u"one.png"_qs);
    pickPage(u"Seconde"_qs, u"two.png"_qs);
    // value(1) gives null when there are fewer than two cards, and the assertion below then stops
    // the test.
    QQuickItem* second = ui().findAll(u"scanPageText"_qs).value(1);
    ASSERT_TRUE(second);
    // The focus and the cursor belong to the text area inside the field, not to the field itself.
    auto* area = second->property("area").value<QQuickItem*>();
    ASSERT_TRUE(area);
    area->forceActiveFocus();
    // The cursor stands after "Sec", so x and y give "Secxyonde" and leave it at 5. If each key
    // rebuilt the card, the focus or the cursor would be lost.
    area->setProperty("cursorPosition", 3);
    QTest::keyClick(m_view->window(), 'x');
    QTest::keyClick(m_view->window(), 'y');
    QuickDriver::settle(100);

    EXPECT_TRUE(area->hasActiveFocus());
    EXPECT_EQ(area->property("cursorPosition").toInt(), 5);
    EXPECT_EQ(scan().pages().at(1).text, u"Secxyonde"_qs);
    EXPECT_EQ(scan().pages().at(0).text, u"Premiere page"_qs);
    // Two words on the first page and one on the second: the typed letters made its word longer
    // but added none.
    EXPECT_EQ(ui().text(u"scanSummary"_qs), u"2 pages · 3 mots reconnus"_qs);
}

TEST_F(ScanScreenTest, APictureWithoutTextOrWithoutRecognitionShowsItsNoticeAndNoPage)
{
    // Spaces count as no text, so the photo is refused and no card appears.
    pickPage(u"   "_qs);
    EXPECT_FALSE(ui().find(u"scanPageCard"_qs));
    ASSERT_TRUE(ui().find(u"scanNotice"_qs));
    EXPECT_EQ(ui().find(u"scanNotice"_qs)->property("title").toString(), u"Aucun texte reconnu sur cette photo"_qs);

    m_script->unavailable = true;
    // The script has a text this time, but recognition is unavailable, and the new notice takes
    // the place of the first.
    pickPage(u"Du texte"_qs);
    EXPECT_FALSE(ui().find(u"scanPageCard"_qs));
    EXPECT_EQ(ui().find(u"scanNotice"_qs)->property("title").toString(),
              u"La reconnaissance de texte n’existe pas sur cet appareil"_qs);

    ui().click(ui().find(u"noticeClose"_qs));
    QuickDriver::settle(100);
    EXPECT_FALSE(ui().find(u"scanNotice"_qs));
}

TEST_F(ScanScreenTest, LeavingWithPagesAsksAndOnlyAConfirmationDropsThem)
{
    pickPage(u"Une page"_qs);
    ui().click(ui().find(u"scanBackButton"_qs));
    QuickDriver::settle();
    ASSERT_TRUE(ui().findPopup(u"dialog"_qs));
    EXPECT_EQ(ui().text(u"dialogTitle"_qs), u"Abandonner ce scan ?"_qs);
    ui().click(ui().find(u"cancelButton"_qs));
    QuickDriver::settle();
    // Cancelling changes nothing: the screen stays open and the page is still there.
    EXPECT_EQ(app().router().location(), u"/scan"_qs);
    EXPECT_EQ(scan().pages().size(), 1);

    ui().click(ui().find(u"scanBackButton"_qs));
    QuickDriver::settle();
    ui().click(ui().find(u"confirmButton"_qs));
    QuickDriver::settle();
    // Confirming closes the screen and also drops the pages and their copies, so the next visit
    // starts empty.
    EXPECT_EQ(app().router().location(), u"/home"_qs);
    EXPECT_FALSE(scan().hasPages());
    EXPECT_TRUE(QDir(scanFolder()).entryList(QDir::Files).isEmpty());

    // Without pages, back closes at once.
    app().router().push(u"/scan"_qs);
    QuickDriver::settle();
    ui().click(ui().find(u"scanBackButton"_qs));
    QuickDriver::settle();
    EXPECT_FALSE(ui().findPopup(u"dialog"_qs));
    EXPECT_EQ(app().router().location(), u"/home"_qs);
}

TEST_F(ScanScreenTest, SavingWithABlankTitleStoresTheScanAndOpensThePlayer)
{
    pickPage(u"Une page photographiée"_qs, u"photo.jpg"_qs);
    // Read after the page was picked, so the comparison at the end covers the save. The title
    // field is left untouched.
    const QByteArray original = readFile(m_picture);
    ui().click(ui().find(u"scanSaveButton"_qs));
    // The save goes on after the click, and the player's page is the last sign of it, so the test
    // waits for that location.
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));

    ASSERT_EQ(app().libraryController().documentCount(), 1);
    const ListedDocument stored = app().libraryController().documents().first();
    EXPECT_EQ(stored.title(), u"Document scanné"_qs);
    EXPECT_EQ(app().player().documentId(), stored.id());
    const QString pages = app().fileStore().documentDir(stored.id()) + u"/pages"_qs;
    EXPECT_EQ(QDir(pages).entryList(QDir::Files), QStringList{u"page-001.jpg"_qs});
    EXPECT_LE(QImageReader(pages + u"/page-001.jpg"_qs).size().width(), 2400);
    EXPECT_EQ(readFile(m_picture), original);
    // The stored document has its own photo under pages, so the working copy is no longer needed.
    EXPECT_TRUE(QDir(scanFolder()).entryList(QDir::Files).isEmpty());
    // Home and the player: the scan screen was closed, so going back from the player does not
    // return to it.
    EXPECT_EQ(app().router().rootPages().size(), 2);
}
