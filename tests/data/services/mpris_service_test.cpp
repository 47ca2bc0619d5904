/*
 * Publishes a media item and its playback state over a private D-Bus and reads them back as a
 * desktop client would. The service first takes a bus name, then answers property reads and
 * announces changes; the client keeps the announcements in order, so a test can count them and
 * compare their contents. The remaining tests cover what happens when names are taken or no bus
 * answers, and how ids become track paths.
 */
#include "data/services/mpris_adaptors.h"
#include "data/services/mpris_service.h"
#include "support/mpris_client.h"
#include "support/private_bus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

const QString ourName = u"org.mpris.MediaPlayer2.lirafon"_qs;

MediaItem sampleItem()
{
    return {u"m1x2-3fz"_qs, u"Chapitre 2"_qs, u"Le livre"_qs, u"Lirafon"_qs, 120s, 300, u"TXT"_qs};
}

class MprisServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!bus.available())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }

    // Lets the announcements sent so far arrive.
    static void settle() { QTest::qWait(30); }

    test::PrivateBus bus;
};

} // namespace

TEST_F(MprisServiceTest, TellsWhoItIsAndControlsNothing)
{
    // The client is created after the service has started, since it addresses the service by its
    // bus name.
    MprisService service;
    ASSERT_TRUE(service.start(bus.connect(u"service"_qs)));
    EXPECT_EQ(service.busName(), ourName);
    test::MprisClient client(bus.connect(u"client"_qs), ourName);

    EXPECT_EQ(client.root(u"Identity"_qs), u"Lirafon"_qs);
    EXPECT_EQ(client.root(u"CanQuit"_qs), false);
    EXPECT_EQ(client.root(u"CanRaise"_qs), true);
    EXPECT_EQ(client.root(u"HasTrackList"_qs), false);
    for (const QString& can :
         {u"CanControl"_qs, u"CanPlay"_qs, u"CanPause"_qs, u"CanSeek"_qs, u"CanGoNext"_qs, u"CanGoPrevious"_qs})
        EXPECT_EQ(client.player(can), false) << can.toStdString();

    service.publishItem(sampleItem());
    service.publishState({MediaProcessing::ready, true, 30s, 1.5});
    settle();
    // Taken after the state is published, so that the later comparison shows whether a command
    // caused an announcement.
    const qsizetype announcements = client.announced.size();
    // Times on the bus are in microseconds, so the seek asks for 5 seconds forward.
    const QList<std::pair<QString, QVariantList>> commands = {
        {u"Play"_qs, {}},
        {u"Pause"_qs, {}},
        {u"PlayPause"_qs, {}},
        {u"Stop"_qs, {}},
        {u"Next"_qs, {}},
        {u"Previous"_qs, {}},
        {u"Seek"_qs, {qlonglong(5'000'000)}},
        {u"SetPosition"_qs, {QVariant::fromValue(Mpris::trackId(sampleItem().id)), qlonglong(0)}},
    };
    // Commands that do nothing still get a normal reply, not an error, although the service
    // declares that it cannot be controlled.
    for (const auto& [method, arguments] : commands)
        EXPECT_EQ(client.call(method, arguments).type(), QDBusMessage::ReplyMessage) << method.toStdString();
    settle();
    // The position is still 30 seconds, so neither the seek nor the stop touched the published
    // state.
    EXPECT_EQ(service.state(), (MediaPlaybackState{MediaProcessing::ready, true, 30s, 1.5}));
    EXPECT_EQ(client.player(u"PlaybackStatus"_qs), u"Playing"_qs);
    EXPECT_EQ(client.announced.size(), announcements);

    QSignalSpy raised(&service, &MprisService::raiseRequested);
    // Raising is passed on as a signal for the application to act on.
    EXPECT_EQ(client.callRoot(u"Raise"_qs).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(raised.count(), 1);
    EXPECT_EQ(client.callRoot(u"Quit"_qs).type(), QDBusMessage::ReplyMessage);
}

TEST_F(MprisServiceTest, PublishesTheItemAndStateAndAnnouncesOnlyWhatChanged)
{
    MprisService service;
    ASSERT_TRUE(service.start(bus.connect(u"service"_qs)));
    test::MprisClient client(bus.connect(u"client"_qs), ourName);
    EXPECT_EQ(client.player(u"Metadata"_qs).toMap(), QVariantMap());
    EXPECT_EQ(client.player(u"PlaybackStatus"_qs), u"Stopped"_qs);

    service.publishItem(sampleItem());
    // Publishing an equal item again must stay silent: the four announcements expected below leave
    // no room for a second one.
    service.publishItem(sampleItem());
    service.publishState({MediaProcessing::ready, false, 0s, 1.0}); // paused: announced
    service.publishState({MediaProcessing::ready, false, 5s, 1.0}); // only the position: not announced
    service.publishState({MediaProcessing::ready, true, 6s, 1.25});
    service.publishState({MediaProcessing::completed, false, 120s, 1.25});
    settle();

    ASSERT_EQ(client.announced.size(), 4);
    const QVariantMap metadata = client.announced[0].value(u"Metadata"_qs).toMap();
    // The status stays "Stopped" until a state is published, so the item alone is announced.
    EXPECT_EQ(client.announced[0].keys(), QStringList{u"Metadata"_qs});
    EXPECT_EQ(metadata.value(u"xesam:title"_qs), u"Chapitre 2"_qs);
    EXPECT_EQ(metadata.value(u"xesam:album"_qs), u"Le livre"_qs);
    EXPECT_EQ(metadata.value(u"xesam:artist"_qs), QStringList{u"Lirafon"_qs});
    // 120 seconds in microseconds.
    EXPECT_EQ(metadata.value(u"mpris:length"_qs), qlonglong(120'000'000));
    EXPECT_EQ(metadata.value(u"lirafon:words"_qs), qlonglong(300));
    EXPECT_EQ(metadata.value(u"lirafon:format"_qs), u"TXT"_qs);
    EXPECT_EQ(qvariant_cast<QDBusObjectPath>(metadata.value(u"mpris:trackid"_qs)), Mpris::trackId(sampleItem().id));
    // The rate of 1.0 is not announced here, so it counts as unchanged from the start.
    EXPECT_EQ(client.announced[1], (QVariantMap{{u"PlaybackStatus"_qs, u"Paused"_qs}}));
    // The position also moved, from 5 to 6 seconds, but it is left out of the announcement.
    EXPECT_EQ(client.announced[2], (QVariantMap{{u"PlaybackStatus"_qs, u"Playing"_qs}, {u"Rate"_qs, 1.25}}));
    // Completion reads as "Stopped", and the rate, still 1.25, is not repeated.
    EXPECT_EQ(client.announced[3], (QVariantMap{{u"PlaybackStatus"_qs, u"Stopped"_qs}}));

    // Although position changes are not announced, a client that asks gets the latest one.
    EXPECT_EQ(client.player(u"Position"_qs), qlonglong(120'000'000));
    EXPECT_EQ(client.player(u"Rate"_qs), 1.25);
    EXPECT_EQ(client.player(u"Metadata"_qs).toMap(), metadata);
}

TEST_F(MprisServiceTest, TakesASecondNameWhenTheFirstIsHeldAndNoneWithoutABus)
{
    QDBusConnection other = bus.connect(u"other"_qs);
    ASSERT_TRUE(other.registerService(ourName));
    // The second name carries the process id, which tells running copies of the program apart.
    const QString instanceName = ourName + u".instance"_qs + QString::number(QCoreApplication::applicationPid());
    QDBusConnection ours = bus.connect(u"service"_qs);
    {
        // The inner scope destroys the service while its connection stays open, so the name must
        // be given up by the service and not by a disconnection.
        MprisService second;
        ASSERT_TRUE(second.start(ours));
        EXPECT_EQ(second.busName(), instanceName);
    }
    // Gone with the service.
    EXPECT_FALSE(ours.interface()->isServiceRegistered(instanceName).value());

    // With both names held there is nothing left to take, and the start has to fail.
    ASSERT_TRUE(other.registerService(instanceName));
    MprisService third;
    EXPECT_FALSE(third.start(ours));
    // Registering at the same path succeeds only if it is free, which shows that the failed start
    // took its objects back. The new object belongs to the service, which deletes it.
    EXPECT_TRUE(ours.registerObject(QString::fromUtf16(MprisService::objectPath), new QObject(&third)))
        << "the failed start left its objects on the bus";

    MprisService unconnected;
    EXPECT_FALSE(unconnected.start(test::missingBus(u"none"_qs)));
    QDBusConnection::disconnectFromBus(u"none"_qs);
}

TEST(MprisTrackId, IsAValidObjectPathOfItsOwnForEveryId)
{
    // Path elements on D-Bus allow just ASCII letters, digits and underscores. The first three ids
    // would collide if the hyphen were dropped or turned into an underscore, and the empty one
    // still needs a path.
    const QStringList ids = {u"m1x2-3fz"_qs, u"m1x2_3fz"_qs, u"m1x23fz"_qs, u"été"_qs, u"a/b"_qs, u""_qs};
    QSet<QString> paths;
    for (const QString& id : ids) {
        const QString path = Mpris::trackId(id).path();
        EXPECT_FALSE(path.isEmpty()) << id.toStdString(); // an invalid path comes out empty
        paths.insert(path);
    }
    // The set merges equal paths, so equal sizes mean that no two ids share one.
    EXPECT_EQ(paths.size(), ids.size());
}
