/*
 * Runs the audio handler on a private message bus and reads it back through a second connection
 * acting as a client, so the values checked have crossed the bus. The tests drive a player with a
 * scripted speech engine, then query its metadata, status and position or look at the
 * announcements the client has collected. The handler follows the player it was last attached to,
 * and lengths and positions are given in microseconds.
 */
#include "features/player/lirafon_audio_handler.h"
#include "features/player/player_fixture.h"
#include "support/mpris_client.h"
#include "support/private_bus.h"

#include <QTest>

using namespace lirafon;
using lirafon::test::runTask;

namespace {

// 300 words: 120 s at rate 1.0.
DocumentContent threeHundredWords(std::optional<QString> author = std::nullopt)
{
    // Four characters a word make a text of 1200, so offset 600 is its middle and the border
    // between the two chapters used below.
    DocumentContent content = test::PlayerFixture::document(u"mot "_qs.repeated(300));
    // The published length is worked out from this count, not from the text: a document with two
    // words in its text but no count set lasts zero in a later test.
    content.document.wordCount = 300;
    content.document.author = std::move(author);
    content.document.format = DocumentFormat::plainText;
    return content;
}

class AudioHandlerTest : public test::PlayerFixture
{
protected:
    void SetUp() override
    {
        if (!bus.available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        PlayerFixture::SetUp();
        handler = startAudioService(bus.connect(u"service"_qs));
        // The client below asks the handler for its bus name, so setting up cannot go on without
        // one.
        ASSERT_TRUE(handler);
        client = std::make_unique<test::MprisClient>(bus.connect(u"client"_qs), handler->busName());
    }

    // Lets the announcements sent so far arrive.
    static void settleBus() { QTest::qWait(30); }

    QVariantMap metadata() const { return client->player(u"Metadata"_qs).toMap(); }
    QString status() const { return client->player(u"PlaybackStatus"_qs).toString(); }
    qlonglong position() const { return client->player(u"Position"_qs).toLongLong(); }

    // Declared first so that it is destroyed last, after the client and the handler that are
    // connected to it.
    test::PrivateBus bus;
    std::unique_ptr<LirafonAudioHandler> handler;
    std::unique_ptr<test::MprisClient> client;
};

} // namespace

TEST_F(AudioHandlerTest, PublishesThePlayerThroughItsStates)
{
    handler->attach(*player);
    EXPECT_EQ(metadata(), QVariantMap());
    EXPECT_EQ(status(), u"Stopped"_qs);
    EXPECT_EQ(position(), 0);

    open(threeHundredWords());
    // A freshly opened player is idle, which the bus shows as Paused; Stopped stands for no
    // document or a completed text.
    EXPECT_EQ(status(), u"Paused"_qs);
    QVariantMap item = metadata();
    EXPECT_EQ(item.value(u"xesam:title"_qs), u"Titre"_qs);
    EXPECT_EQ(item.value(u"xesam:album"_qs), u"Titre"_qs);
    // With no author given, the application's name takes the artist's place.
    EXPECT_EQ(item.value(u"xesam:artist"_qs), QStringList{u"Lirafon"_qs});
    EXPECT_EQ(item.value(u"mpris:length"_qs), qlonglong(120'000'000));
    EXPECT_EQ(item.value(u"lirafon:words"_qs), qlonglong(300));
    EXPECT_EQ(item.value(u"lirafon:format"_qs), u"TXT"_qs);

    play();
    EXPECT_EQ(status(), u"Playing"_qs);
    EXPECT_EQ(client->player(u"Rate"_qs), 1.0);
    speech.reportRange(600, 603); // half way through the text
    settle();
    // Offset 600 of 1200 is half of the 120 s, hence 60 s in microseconds.
    EXPECT_EQ(position(), 60'000'000);

    // A client's command changes nothing.
    EXPECT_EQ(client->call(u"PlayPause"_qs).type(), QDBusMessage::ReplyMessage);
    // The client gets an ordinary reply and no error; settling gives any effect the time to show
    // before the player is checked.
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::playing);

    runTask(player->pause());
    EXPECT_EQ(status(), u"Paused"_qs);

    play();
    // Each finished utterance may be followed by another, so this goes on until the text has run
    // out, however it was divided.
    while (speech.isSpeaking()) {
        speech.finishUtterance();
        settle();
    }
    ASSERT_EQ(player->status(), PlaybackStatus::completed);
    EXPECT_EQ(status(), u"Stopped"_qs);
    EXPECT_EQ(position(), 120'000'000);

    runTask(player->unload());
    settle();
    EXPECT_EQ(status(), u"Stopped"_qs);
    EXPECT_EQ(metadata(), item); // kept as last published
    EXPECT_EQ(position(), 0);

    // Each change is told once: the item, then each status in turn.
    settleBus();
    // Each entry reads as the changed names, an equals sign and the status if there is one; two
    // properties sent together would show up joined by a plus.
    QStringList told;
    for (const QVariantMap& changed : client->announced)
        told.append(changed.keys().join(u'+') + u'=' + changed.value(u"PlaybackStatus"_qs).toString());
    // The unload adds no entry, since Stopped had already been published on completion and the
    // metadata is kept.
    EXPECT_EQ(told.join(u", "_qs).toStdString(), "Metadata=, PlaybackStatus=Paused, PlaybackStatus=Playing, "
                                                 "PlaybackStatus=Paused, PlaybackStatus=Playing, "
                                                 "PlaybackStatus=Stopped");
}

TEST_F(AudioHandlerTest, NamesTheChapterBeingReadAndTheAuthor)
{
    handler->attach(*player);
    DocumentContent content = threeHundredWords(u"Camara Laye"_qs);
    content.chapters = {{0, u"Un"_qs, 0, 600, false}, {1, u"Deux"_qs, 600, 1200, false}};
    open(content);
    // Offset 700 lies in the second chapter, 600 to 1200, so that chapter's name becomes the title
    // while the document's stays as the album.
    runTask(player->seekTo(700));
    const QVariantMap item = metadata();
    EXPECT_EQ(item.value(u"xesam:title"_qs), u"Deux"_qs);
    EXPECT_EQ(item.value(u"xesam:album"_qs), u"Titre"_qs);
    EXPECT_EQ(item.value(u"xesam:artist"_qs), QStringList{u"Camara Laye"_qs});
}

TEST_F(AudioHandlerTest, PublishesOnlyWhileAttached)
{
    open(threeHundredWords());
    EXPECT_EQ(metadata(), QVariantMap()) << "published before being attached";

    handler->attach(*player);
    EXPECT_EQ(status(), u"Paused"_qs);
    handler->detach();
    play();
    // What was last published stays readable after detaching: the player is now playing, yet the
    // bus still says Paused.
    EXPECT_EQ(status(), u"Paused"_qs);

    // A newly attached player replaces the first one.
    auto first = std::move(player);
    // The first player was moved out beforehand because this puts a new one in the fixture, and
    // the old one must live on to be paused and unloaded below.
    makePlayer();
    handler->attach(*player);
    open(document(u"Autre texte."_qs, {}, 0, u"doc-2"_qs));
    EXPECT_EQ(status(), u"Paused"_qs);
    runTask(first->pause());
    // An unload of a followed player publishes Stopped, so a handler still listening to the old
    // one would give itself away here.
    runTask(first->unload());
    EXPECT_EQ(status(), u"Paused"_qs);
    // A document of no words lasts and stands at zero.
    EXPECT_EQ(metadata().value(u"mpris:length"_qs), qlonglong(0));
    EXPECT_EQ(position(), 0);
}

// A plain test outside the fixture, so it runs even where the others are skipped for want of
// dbus-daemon.
TEST(StartAudioService, GivesNoHandlerWithoutABus)
{
    EXPECT_FALSE(startAudioService(test::missingBus(u"none"_qs)));
    QDBusConnection::disconnectFromBus(u"none"_qs);
}
