/*
 * Drives the home screen in the real application window and checks what it shows for different
 * libraries, window heights, reading states and import failures. SetUp builds the application with
 * a fake speech engine and opens /home; the tests then write documents through the repository,
 * refresh the library controller and let the interface settle before they look up items by name.
 * Clicks go through the driver, and their results are awaited because imports and playback end
 * later, in the event loop. Speech progress comes only from the ranges a test reports.
 */
#include "app.h"
#include "app_view.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "features/shell/dialog_broker.h"
#include "router/app_router.h"
#include "support/fake_speech_engine.h"
#include "support/file_helpers.h"
#include "support/quick_driver.h"
#include "support/run_task.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Makes the test program refer to the QML module's plugin, which the linker could otherwise leave
// out of a static build.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The home screen in the application's window, over the real library and a speech engine the
// test drives.
class HomeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppView::Options options;
        // Called by the application when it needs its engine. The application owns the engine;
        // m_speech only keeps its address so that a test can report spoken ranges.
        options.speechEngine = [this] {
            auto engine = std::make_unique<FakeSpeechEngine>(Clock::system());
            m_speech = engine.get();
            return engine;
        };
        m_view = AppView::create(std::move(options));
        ASSERT_TRUE(m_view && m_view->app());
        m_driver.emplace(m_view->window());
        app().preferences().markOnboardingCompleted();
        openHome(1000);
    }

    LirafonApp& app() { return *m_view->app(); }
    LibraryController& library() { return app().libraryController(); }
    const QuickDriver& ui() { return *m_driver; }

    // Goes by way of /library, so that /home is left and entered again even when it is already
    // shown, now at the new height. The waits let each change of route take effect before the next
    // step.
    void openHome(int windowHeight)
    {
        m_view->window()->resize(900, windowHeight);
        m_view->window()->show();
        app().router().go(u"/library"_qs);
        QuickDriver::settle(50);
        app().router().go(u"/home"_qs);
        QuickDriver::settle(700);
    }

    // A stored document of that text (its title is its first line).
    QString store(const QString& text)
    {
        const ImportOutcome outcome = runTask(app().libraryRepository().importPastedText(text, {}));
        library().refresh();
        // std::get throws if the import ended in something other than a document, so a failed
        // import stops the test here.
        return std::get<ImportedDocument>(outcome).document.id;
    }
    // Opens through the repository and not the player: the document counts as opened while the
    // player stays empty.
    void markOpened(const QString& id)
    {
        runTask(app().libraryRepository().open(id));
        library().refresh();
    }

    QStringList recentTitles()
    {
        QStringList titles;
        for (QQuickItem* tile : ui().findAll(u"documentTile"_qs))
            titles.append(tile->property("title").toString());
        return titles;
    }

    // The picked file, answered as the window's file dialog would.
    void pickFromHome(const QString& path)
    {
        // Without this registration the dialog cannot be shown and the pick ends as an unreadable
        // file, which AnUnreadableFileOffersToPickAnother relies on.
        app().registerPlugin(QString::fromUtf16(DialogBroker::filePluginName));
        // The handler must be connected before the click that asks for the file. Being queued, it
        // runs from the event loop, after the request has returned.
        QObject::connect(
            &app().dialogs(), &DialogBroker::fileRequested, m_view->window(),
            [this, path] {
                // The body waits behind the dialog, once it has faded in.
                QTimer::singleShot(300, m_view->window(), [this, path] {
                    // The title is read before the dialog is answered, since the answer lets the
                    // import go on and the waiting page may be gone. An empty title means that the
                    // page was not found.
                    QQuickItem* loading = ui().find(u"homeLoading"_qs);
                    m_loadingTitle = loading ? loading->property("title").toString() : QString();
                    ui().acceptFileDialog(path);
                });
            },
            Qt::QueuedConnection);
        ui().click(ui().find(u"pickFileButton"_qs));
        ASSERT_TRUE(QuickDriver::waitFor([&] { return !library().importing(); }));
        QuickDriver::settle();
    }

    QTemporaryDir m_dir;
    QString m_loadingTitle;
    FakeSpeechEngine* m_speech = nullptr;
    std::unique_ptr<AppView> m_view;
    // Declared after m_view, so it is destroyed first, while the window it drives still exists.
    std::optional<QuickDriver> m_driver;
};

} // namespace

TEST_F(HomeScreenTest, AnEmptyLibraryOnATallWindowShowsTheWaveAndNothingToContinue)
{
    EXPECT_TRUE(ui().find(u"soundWave"_qs));
    EXPECT_FALSE(ui().find(u"continueCard"_qs));
    EXPECT_FALSE(ui().find(u"recentCaption"_qs));
    EXPECT_TRUE(ui().find(u"pickFileButton"_qs));

    // A lower window leaves the wave out.
    openHome(600);
    // The wave is gone at 600 and back at 620, so the height where it appears lies between the
    // two.
    EXPECT_FALSE(ui().find(u"soundWave"_qs));
    openHome(620);
    EXPECT_TRUE(ui().find(u"soundWave"_qs));
}

TEST_F(HomeScreenTest, TheOpenedDocumentIsToContinueAndTheOthersAreTheLatest)
{
    store(u"Jamais ouvert A"_qs);
    const QString opened = store(u"Le livre ouvert"_qs);
    // Stored last, so it leads the tiles: the newest comes first. The opened document lies between
    // the two in age and is missing from the tiles because the card already shows it.
    store(u"Jamais ouvert B"_qs);
    markOpened(opened);
    QuickDriver::settle();

    EXPECT_FALSE(ui().find(u"soundWave"_qs));
    ASSERT_TRUE(ui().find(u"continueCard"_qs));
    EXPECT_EQ(ui().text(u"continueTitle"_qs), u"Le livre ouvert"_qs);
    EXPECT_EQ(ui().text(u"continueState"_qs), u"Continuer ma lecture"_qs);
    EXPECT_EQ(ui().text(u"continueProgressText"_qs), u"Pas encore commencé"_qs);
    EXPECT_TRUE(ui().find(u"recentCaption"_qs));
    EXPECT_EQ(recentTitles(), (QStringList{u"Jamais ouvert B"_qs, u"Jamais ouvert A"_qs}));
}

TEST_F(HomeScreenTest, FiveUnopenedDocumentsShowThreeTilesAndNoCard)
{
    for (int i = 1; i <= 5; ++i)
        store(u"Document "_qs + QString::number(i));
    QuickDriver::settle();
    EXPECT_FALSE(ui().find(u"continueCard"_qs));
    // Only the three newest of the five are shown, so index 1 below is "Document 4".
    EXPECT_EQ(recentTitles(), (QStringList{u"Document 5"_qs, u"Document 4"_qs, u"Document 3"_qs}));

    // A tile opens its document in the player.
    ui().click(ui().findAll(u"documentTile"_qs).value(1));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().router().location() == u"/player"_qs; }));
    EXPECT_EQ(app().player().title(), u"Document 4"_qs);
}

TEST_F(HomeScreenTest, TheCardReadsTheStoredProgressAndThePlayersLiveOneWhileItReads)
{
    // 4 characters 250 times make 1000, so an offset divided by 10 is the percentage: 500 gives 50
    // %, and 4 gives 0.4, shown as 0 %.
    const QString text = QString(u"mot "_qs).repeated(250);
    const QString id = store(text);
    markOpened(id);
    struct Case
    {
        qint64 offset;
        QString shown;
    };
    // 4 of 1000 characters is above nothing but rounds to 0 %.
    const Case cases[] = {{0, u"Pas encore commencé"_qs}, {4, u"0 % lu"_qs}, {500, u"50 % lu"_qs}};
    for (const Case& c : cases) {
        // The position goes straight to the repository, so the controller must be refreshed before
        // the card can show it.
        app().libraryRepository().savePosition(id, ReadingPosition{c.offset, 0, {}});
        library().refresh();
        QuickDriver::settle(100);
        EXPECT_EQ(ui().text(u"continueProgressText"_qs), c.shown) << c.offset;
    }

    // Loaded and reading: the player's state and progress, live.
    DocumentContent content = runTask(app().libraryRepository().open(id));
    // The last case left 500 in the store. Starting the player at 0 sets it apart from that stored
    // 50 %, so the 25 % expected below comes from the reading.
    content.position.charOffset = 0;
    runTask(app().player().open(content));
    app().player().requestPlay();
    // The range is reported only once the engine speaks, as there is nothing to follow before
    // that.
    ASSERT_TRUE(QuickDriver::waitFor([&] { return m_speech->isSpeaking(); }));
    // The range covers the 63rd word, as 62 words of 4 characters come before it. Start and end,
    // 24.8 and 25.1 %, both round to 25.
    m_speech->reportRange(248, 251);
    QuickDriver::settle(100);
    EXPECT_EQ(ui().text(u"continueState"_qs), u"Lecture en cours"_qs);
    EXPECT_EQ(ui().text(u"continueProgressText"_qs), u"25 % lu"_qs);

    app().player().requestPause();
    ASSERT_TRUE(QuickDriver::waitFor([&] { return app().player().statusName() == u"paused"_qs; }));
    QuickDriver::settle(100);
    EXPECT_EQ(ui().text(u"continueState"_qs), u"Continuer ma lecture"_qs);
    // Pausing changes the state line but keeps the place reached.
    EXPECT_EQ(ui().text(u"continueProgressText"_qs), u"25 % lu"_qs);
}

TEST_F(HomeScreenTest, AFailedImportFromHomeIsAFullPageWithItsRetryOnlyWhenItCanBeRetried)
{
    // An empty text file: its failure, its detail, and "Fermer" alone.
    const QString empty = m_dir.filePath(u"vide.txt"_qs);
    writeFile(empty, {});
    pickFromHome(empty);
    EXPECT_EQ(m_loadingTitle, u"Ouverture du sélecteur…"_qs);
    ASSERT_TRUE(ui().find(u"homeFailure"_qs));
    EXPECT_EQ(ui().find(u"homeFailure"_qs)->property("title").toString(),
              u"Ce fichier ne contient aucun texte lisible"_qs);
    EXPECT_EQ(ui().find(u"homeFailure"_qs)->property("message").toString(),
              u"Choisissez un autre document pour démarrer la lecture."_qs);
    EXPECT_FALSE(ui().find(u"retryButton"_qs));
    ASSERT_TRUE(ui().find(u"dismissButton"_qs));
    EXPECT_EQ(library().documentCount(), 0);
    // The failed import leaves neither a document in the list nor a folder in the file store.
    EXPECT_TRUE(QDir(app().fileStore().library()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    ui().click(ui().find(u"dismissButton"_qs));
    QuickDriver::settle(700);
    // Closing the page also clears the controller's failure, and the home content comes back.
    EXPECT_FALSE(library().failure());
    EXPECT_TRUE(ui().find(u"pickFileButton"_qs));
}

TEST_F(HomeScreenTest, AnUnreadableFileOffersToPickAnother)
{
    // Without the platform's file selection the dialog cannot be shown: unreadable, retryable.
    ui().click(ui().find(u"pickFileButton"_qs));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return library().failure().has_value(); }));
    QuickDriver::settle(700);
    EXPECT_EQ(library().failure()->kind(), FailureKind::unreadable);
    ASSERT_TRUE(ui().find(u"retryButton"_qs));
    EXPECT_EQ(ui().text(u"retryButton"_qs), u"Choisir un autre fichier"_qs);
    EXPECT_TRUE(ui().find(u"dismissButton"_qs));
    // The failure is shown within /home; the route does not change.
    EXPECT_EQ(app().router().location(), u"/home"_qs);
}

TEST_F(HomeScreenTest, TheWaveHoldsStillWhileReducedMotionIsAsked)
{
    QQuickItem* wave = ui().find(u"soundWave"_qs);
    ASSERT_TRUE(wave);
    const double before = wave->property("value").toDouble();
    // Time for the animation to move on, so that the two readings differ.
    QuickDriver::settle(120);
    EXPECT_NE(wave->property("value").toDouble(), before);

    wave->setProperty("still", true);
    // Read without a wait in between: the value takes its resting place at once. The second
    // reading, after a wait, shows that it stays there.
    EXPECT_DOUBLE_EQ(wave->property("value").toDouble(), 0.3);
    QuickDriver::settle(120);
    EXPECT_DOUBLE_EQ(wave->property("value").toDouble(), 0.3);

    // The animation must start again by itself, not only stop.
    wave->setProperty("still", false);
    QuickDriver::settle(120);
    EXPECT_NE(wave->property("value").toDouble(), 0.3);
}
