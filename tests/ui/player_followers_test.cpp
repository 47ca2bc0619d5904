/*
 * Checks that the media notification and the reader's search follow what the player holds. The
 * fixture builds the root over a private bus, makes a second player beside the root's own and
 * hands it to followPlayer; opening a document there then has to show up in what a bus client
 * reads and in the reader's hits. Time moves when a test advances the clock, so each action is
 * followed by an advance before its effects are checked. The last test replaces the audio handler
 * and uses the root's own player instead.
 */
#include "app.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/player/lirafon_audio_handler.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "support/fake_audio_session.h"
#include "support/fake_speech_engine.h"
#include "support/mpris_client.h"
#include "support/private_bus.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QDBusConnectionInterface>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Builds a document without a repository. The title is derived from the id, so "d-1" gives the
// "Titre d-1" that the metadata checks expect.
DocumentContent content(const QString& id, const QString& text)
{
    DocumentContent opened;
    opened.document.id = id;
    opened.document.title = u"Titre "_qs + id;
    // A fixed count whatever the text: the one-word "Autre." also gets 3.
    opened.document.wordCount = 3;
    opened.text = text;
    return opened;
}

// The root over a private bus and a fake engine in virtual time, with a player made the way the
// root makes it.
class PlayerFollowersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so no test meets the app and player
        // left null here.
        if (!bus.available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        auto fileStore = std::make_unique<FileStore>(FileStore::create());
        // The path has to be read before the store is moved into the root, which leaves this
        // pointer null.
        auto database = AppDatabase::open(fileStore->databasePath());
        app = std::make_unique<LirafonApp>(
            std::make_unique<PreferencesService>(PreferencesService::create()), std::move(fileStore),
            std::move(database), startAudioService(bus.connect(u"service"_qs)),
            std::make_unique<AudioFocusService>([] { return std::make_unique<test::FakeAudioSession>(); }), clock,
            [this] { return std::make_unique<test::FakeSpeechEngine>(clock); });
        ASSERT_TRUE(app->audioHandler());
        // This player speaks through the fixture's own engine, while the root's player gets a new
        // one from the factory above. The two callbacks that take a position and a session do
        // nothing, so nothing it reports through them is kept.
        player = std::make_unique<PlayerController>(
            speech, app->preferences(), app->audioFocus(), [] { return QStringList(); },
            [](const QString&, const ReadingPosition&) {}, [](const SessionRecord&) {}, clock);
        app->followPlayer(*player);
    }

    void open(const DocumentContent& opened)
    {
        test::runTask(player->open(opened));
        // Runs what is due at the present instant without moving time on, so the followers can
        // catch up before the checks.
        clock.advance(0);
    }

    // The reader showing the hits of "ab" in the text.
    ReaderController& searching(const QString& text)
    {
        ReaderController& reader = app->readerController();
        reader.search(text, u"ab"_qs);
        // A search waits for a pause in typing before it gives hits, so the clock moves by exactly
        // that pause.
        clock.advance(ReaderController::searchPauseMs);
        EXPECT_FALSE(reader.hits().isEmpty());
        return reader;
    }

    // The bus and the clock come first because members are destroyed in reverse order, and the
    // engine, root and player below are built on them.
    test::PrivateBus bus;
    test::VirtualClock clock;
    test::FakeSpeechEngine speech{clock};
    std::unique_ptr<LirafonApp> app;
    std::unique_ptr<PlayerController> player;
};

} // namespace

TEST_F(PlayerFollowersTest, TheMediaNotificationFollowsThePlayerUntilTearDown)
{
    test::MprisClient client(bus.connect(u"client"_qs), app->audioHandler()->busName());
    EXPECT_EQ(client.player(u"PlaybackStatus"_qs), u"Stopped"_qs);
    open(content(u"d-1"_qs, u"Un deux trois."_qs));
    // Opening alone does not start playback, so a loaded player reads as paused, where an empty
    // one reads as stopped.
    EXPECT_EQ(client.player(u"PlaybackStatus"_qs), u"Paused"_qs);
    EXPECT_EQ(client.player(u"Metadata"_qs).toMap().value(u"xesam:album"_qs), u"Titre d-1"_qs);

    QDBusConnection observer = bus.connect(u"observer"_qs);
    // Copied now because the handler can no longer be asked once the root is gone.
    const QString name = app->audioHandler()->busName();
    app.reset();
    EXPECT_FALSE(observer.interface()->isServiceRegistered(name).value());
    // The player outlives the root's handler and publishes to nobody.
    open(content(u"d-2"_qs, u"Autre."_qs));
}

TEST_F(PlayerFollowersTest, ANewContentInThePlayerClearsTheReadersSearch)
{
    const QString text = u"ab cd ab"_qs;
    open(content(u"d-1"_qs, text));
    ReaderController& reader = searching(text);

    // The same document reopened after a correction, and another document.
    for (const DocumentContent& next : {content(u"d-1"_qs, u"ab ab ab"_qs), content(u"d-2"_qs, u"ab"_qs)}) {
        searching(player->content()->text);
        // The first round finds "ab" at 0 and 6, the second at 0, 3 and 6, so index 1 exists both
        // times and the -1 expected below is a real change.
        reader.selectHit(1);
        open(next);
        EXPECT_TRUE(reader.query().isEmpty());
        EXPECT_TRUE(reader.hits().isEmpty());
        EXPECT_EQ(reader.selectedHit(), -1);
    }

    // A search typed over the old text does not arrive after the change either.
    reader.search(player->content()->text, u"ab"_qs);
    // The unload comes before the clock moves, while the search is still waiting out its pause;
    // the advance after it would let a surviving search deliver.
    test::runTask(player->unload());
    clock.advance(ReaderController::searchPauseMs);
    EXPECT_TRUE(reader.hits().isEmpty());
}

TEST_F(PlayerFollowersTest, AMediaNotificationAttachedAfterStartUpFollowsTheApplicationsPlayer)
{
    // As the view does once its first frame is out: the notification made then takes over.
    const QString before = app->audioHandler()->busName();
    app->attachAudioHandler(startAudioService(bus.connect(u"late"_qs)));
    ASSERT_TRUE(app->audioHandler());
    test::MprisClient client(bus.connect(u"client"_qs), app->audioHandler()->busName());
    EXPECT_EQ(client.player(u"PlaybackStatus"_qs), u"Stopped"_qs);

    // Goes through the root's own player, not the fixture's, as the new handler has to follow that
    // one too.
    test::runTask(app->player().open(content(u"d-1"_qs, u"Un deux trois."_qs)));
    clock.advance(0);
    EXPECT_EQ(client.player(u"PlaybackStatus"_qs), u"Paused"_qs);
    EXPECT_EQ(client.player(u"Metadata"_qs).toMap().value(u"xesam:album"_qs), u"Titre d-1"_qs);
    // Asks the bus itself: the replaced handler must have given up its name, or two notifications
    // would stand side by side.
    EXPECT_FALSE(bus.connect(u"observer"_qs).interface()->isServiceRegistered(before).value());
}
