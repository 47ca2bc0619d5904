/*
 * Runs the keep-awake service against a fake screen saver on a private D-Bus, and checks that it
 * holds at most one inhibition however it is switched. Requests are answered asynchronously, so
 * the tests wait on a signal or a condition before they look at the result. The fake's counters
 * show what really reached the bus, apart from what the service says of itself.
 */
#include "data/services/keep_awake_service.h"
#include "support/fake_screen_saver.h"
#include "support/private_bus.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Everything Qt prints while it lives.
class PrintedMessages
{
public:
    PrintedMessages() { m_previous = qInstallMessageHandler(&PrintedMessages::collect); }
    ~PrintedMessages() { qInstallMessageHandler(m_previous); }
    // Static because Qt's message handler is a plain function with no object to write to. The list
    // outlives the collector, so it can be read after it is gone and has to be cleared before a
    // test.
    static QStringList& all()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { all().append(message); }
    QtMessageHandler m_previous;
};

class KeepAwakeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running.
        if (!bus.available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        PrintedMessages::all().clear();
    }

    test::PrivateBus bus;
    test::FakeScreenSaver screenSaver;
};

} // namespace

TEST_F(KeepAwakeTest, HoldsOneInhibitionWhileOnAndNoneWhenOff)
{
    ASSERT_TRUE(screenSaver.serveOn(bus.connect(u"screen-saver"_qs)));
    // Held by pointer so that the test can destroy it midway.
    auto service = std::make_unique<KeepAwakeService>(bus.connect(u"client"_qs));
    QSignalSpy changes(service.get(), &KeepAwakeService::keptAwakeChanged);

    service->setKeptAwake(true);
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_TRUE(service->keptAwake());
    EXPECT_EQ(screenSaver.held.size(), 1);
    EXPECT_EQ(screenSaver.application, u"Lirafon"_qs);
    EXPECT_EQ(screenSaver.reason, u"Lecture à voix haute"_qs);

    service->setKeptAwake(true);
    // Nothing signals that no call was made, so a short wait gives a stray second request time to
    // arrive.
    QTest::qWait(50);
    EXPECT_EQ(screenSaver.inhibits, 1);

    service->setKeptAwake(false);
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_FALSE(service->keptAwake());
    EXPECT_TRUE(screenSaver.held.isEmpty());

    // Going away releases what is held.
    service->setKeptAwake(true);
    ASSERT_TRUE(changes.wait(2000));
    service.reset();
    // The spy's sender no longer exists, so the release is watched for on the screen saver's side.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.held.isEmpty(); }, 2000));
    EXPECT_EQ(screenSaver.mostHeld, 1);
}

TEST_F(KeepAwakeTest, QuickSwitchesHoldAtMostOneInhibitionAndEndAsLastAsked)
{
    ASSERT_TRUE(screenSaver.serveOn(bus.connect(u"screen-saver"_qs)));
    KeepAwakeService service(bus.connect(u"client"_qs));
    // The loop does not return to the event loop, so the requests pile up before an answer can be
    // handled. They must come down to one inhibition and its release.
    for (bool on : {true, true, false, true, false})
        service.setKeptAwake(on);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.releases > 0; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(screenSaver.inhibits, 1);
    EXPECT_EQ(screenSaver.mostHeld, 1);
    EXPECT_TRUE(screenSaver.held.isEmpty());
    EXPECT_FALSE(service.keptAwake());

    // Ending on "on" keeps the one inhibition.
    for (bool on : {true, false, true})
        service.setKeptAwake(on);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.keptAwake(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(screenSaver.held.size(), 1);
    EXPECT_EQ(screenSaver.mostHeld, 1);
}

TEST_F(KeepAwakeTest, WithoutAScreenSaverOrABusTheSwitchStaysOffSilently)
{
    {
        // Declared first and so destroyed last: messages printed while the services are destroyed
        // are collected too.
        PrintedMessages printed;
        KeepAwakeService withoutScreenSaver(bus.connect(u"client"_qs));
        withoutScreenSaver.setKeptAwake(true);
        KeepAwakeService withoutBus(test::missingBus(u"none"_qs));
        withoutBus.setKeptAwake(true);
        QTest::qWait(100);
        EXPECT_FALSE(withoutScreenSaver.keptAwake());
        EXPECT_FALSE(withoutBus.keptAwake());

        // Asked again once a screen saver runs, it holds.
        ASSERT_TRUE(screenSaver.serveOn(bus.connect(u"screen-saver"_qs)));
        // The same value as before: a request that failed must not count as already fulfilled.
        withoutScreenSaver.setKeptAwake(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return withoutScreenSaver.keptAwake(); }, 2000));
    }
    EXPECT_EQ(PrintedMessages::all(), QStringList());
    QDBusConnection::disconnectFromBus(u"none"_qs);
}
