/*
 * Follows the player through the life of the window: what is stored when it closes, what QML reads
 * while it is open, and when the speech engine is first used. The fixture's start() builds a
 * complete application and keeps a pointer to the fake engine it made, through which a test
 * reports spoken words. Storage is checked by closing and destroying one application and starting
 * another over the same profile, so the values read back cannot come from memory.
 */
#include "app.h"
#include "app_view.h"
#include "data/local/app_database.h"
#include "data/local/sqlite_statement.h"
#include "data/repositories/library_repository.h"
#include "features/player/player_controller.h"
#include "support/fake_speech_engine.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The whole application over the real repositories in a temporary profile, with a speech engine
// the test drives in virtual time.
class PlayerLifecycleTest : public testing::Test
{
public:
    std::unique_ptr<AppView> start()
    {
        AppView::Options options;
        options.clock = &clock;
        options.speechEngine = [this] {
            auto engine = std::make_unique<FakeSpeechEngine>(clock);
            // The application owns the engine, so this pointer is good only while that application
            // lives, and each later start replaces it.
            speech = engine.get();
            return engine;
        };
        auto view = AppView::create(std::move(options));
        EXPECT_TRUE(view && view->app());
        return view;
    }

    // Gives sixty numbered words, "lecture0 lecture1" up to "lecture59", so that a word followed
    // by its space occurs once in the text and its offset can be looked up.
    static QString words(const QString& stem)
    {
        QStringList list;
        for (int i = 0; i < 60; ++i)
            list << stem + QString::number(i);
        return list.join(u' ');
    }

    qint64 sessionsOf(LirafonApp& app, const QString& id)
    {
        SqliteStatement count =
            app.database().connection().prepare("SELECT COUNT(*) AS n FROM reading_sessions WHERE document_id = ?");
        count.bind(id);
        // -1 stands for a query that gave no row, which keeps it apart from a true count of 0.
        return count.first([](const SqliteStatement& row) { return row.integer("n"); }).value_or(-1);
    }

    VirtualClock clock;
    FakeSpeechEngine* speech = nullptr;
};

} // namespace

TEST_F(PlayerLifecycleTest, ClosingTheWindowStoresTheWordReachedAndTheSession)
{
    for (const bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst ? "stop, then close" : "close while playing");
        // Each round has its own stem, so the second imports a different text under a different
        // title and counts the sessions of its own document.
        const QString stem = stopFirst ? u"arret"_qs : u"lecture"_qs;
        const QString text = words(stem);
        // Declared outside the block because the first application is destroyed at its end, and
        // the second needs the id to find the document.
        QString id;
        {
            auto view = start();
            LirafonApp& app = *view->app();
            const ImportOutcome outcome = runTask(app.libraryRepository().importPastedText(text, stem));
            id = std::get<ImportedDocument>(outcome).document.id;
            PlayerController& player = app.player();
            runTask(player.open(runTask(app.libraryRepository().open(id))));
            player.requestPlay();
            clock.advance(0);
            // A word every 300 ms for 12 s.
            for (int i = 0; i < 40; ++i) {
                // The trailing space makes the reported word match a single place: "lecture3"
                // alone would also match the start of "lecture30".
                speech->reportWord(stem + QString::number(i) + u' ');
                clock.advance(300);
            }
            if (stopFirst) {
                player.requestStop();
                // Lets the stop take effect first, so that the window closes on a player that is
                // no longer playing.
                clock.advance(0);
            }
            view->window()->close();
        }
        auto view = start();
        LirafonApp& app = *view->app();
        const DocumentContent reopened = runTask(app.libraryRepository().open(id));
        // The last word reported is number 39. For "lecture" it starts at 380: ten words of 9
        // characters with their space, then twenty-nine of 10.
        EXPECT_EQ(reopened.position.charOffset, text.indexOf(stem + u"39 "_qs));
        // Exactly one: stopping and then closing must not store the same listening twice.
        EXPECT_EQ(sessionsOf(app, id), 1);
    }
}

// The views read the one player as the Player singleton.
TEST_F(PlayerLifecycleTest, ViewsReadThePlayer)
{
    auto view = start();
    ASSERT_TRUE(view);
    PlayerController& player = view->app()->player();
    DocumentContent content;
    content.document.id = u"doc"_qs;
    content.document.title = u"Titre"_qs;
    content.text = u"Un. Deux."_qs;
    // The chapters meet at offset 4, where "Deux." starts, and the second ends at 9, the length of
    // the text.
    content.chapters = {{0, u"Début"_qs, 0, 4, false}, {1, u"Suite"_qs, 4, 9, false}};
    runTask(player.open(content));

    // Uses the view's own engine, so that Player resolves to the player opened above.
    QQmlComponent component(&view->engine());
    component.setData("import QtQml\n"
                      "import Lirafon\n"
                      "QtObject {\n"
                      "    readonly property string status: Player.status\n"
                      "    readonly property string title: Player.title\n"
                      "    readonly property int chapters: Player.chapters.rowCount()\n"
                      "    readonly property bool hasChapters: Player.hasChapters\n"
                      "    readonly property string sleep: Player.sleepTimer.mode\n"
                      "    readonly property int serial: Player.failureSerial\n"
                      "    readonly property real position: Player.position\n"
                      "    readonly property bool failed: Player.failure.retryable\n"
                      "}\n",
                      QUrl(u"qrc:/player_singleton_test.qml"_qs));
    // Declared after the view and the component, so it is destroyed before the engine it lives in.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("status").toString(), u"idle"_qs);
    EXPECT_EQ(object->property("title").toString(), u"Titre"_qs);
    EXPECT_EQ(object->property("chapters").toInt(), 2);
    EXPECT_TRUE(object->property("hasChapters").toBool());
    EXPECT_EQ(object->property("sleep").toString(), u"none"_qs);
    EXPECT_EQ(object->property("serial").toInt(), 0);
    // The object is not created again: its binding has to pick up the new position by itself.
    player.requestSeek(4);
    clock.advance(0);
    EXPECT_EQ(object->property("position").toInt(), 4);
}

// The speech engine is a library of its own that opens the sound system: the first frame waits
// for neither, and the voices load right after it.
TEST_F(PlayerLifecycleTest, TheSpeechEngineStartsOnceTheFirstFrameIsOut)
{
    auto view = start();
    auto* window = qobject_cast<QQuickWindow*>(view->window());
    // The engine object already exists at this point; what has to wait for the first frame is its
    // first request.
    ASSERT_TRUE(window && speech);
    bool framed = false;
    QStringList requestsAtFirstFrame;
    // Passing the window as context runs the lambda on the window's thread even when frames are
    // swapped on a render thread. The exchange lets the first frame alone take the copy, as later
    // ones may come after "initialise".
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!std::exchange(framed, true))
            requestsAtFirstFrame = speech->requests;
    });
    // As the host program does with the view's window.
    window->show();
    // Frames come in real time, not from the virtual clock, so this waits for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return framed && speech->requests.contains(u"initialise"_qs); }, 10'000));
    EXPECT_TRUE(framed);
    EXPECT_TRUE(requestsAtFirstFrame.isEmpty()) << requestsAtFirstFrame.join(u", "_qs).toStdString();
}
