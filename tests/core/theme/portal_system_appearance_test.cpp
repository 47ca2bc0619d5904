/*
 * Runs PortalSystemAppearance against a private D-Bus bus, so that the results do not depend on
 * the desktop the tests run on. PortalBus serves a FakeSettingsPortal from a second thread. A test
 * calls startPortal with the initial values, then creates the appearance, which reads them, and
 * then sends changes with changeSetting and waits for the changed signal. Without dbus-daemon
 * these tests are skipped, and only the one for a missing bus still runs.
 */
#include "core/theme/portal_system_appearance.h"
#include "support/private_bus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// The settings part of a desktop portal, answering Read the way older portals do (the value
// wrapped in a second variant) and NotFound for keys it does not have.
class FakeSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Keyed by namespace and key joined with a slash, such as
    // "org.freedesktop.appearance/color-scheme". The portal's thread reads it once serving has
    // begun, so it is filled before that.
    QVariantMap values;

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        const QString name = nameSpace + u'/' + key;
        if (!values.contains(name)) {
            // Once an error reply is sent, Qt D-Bus ignores the slot's return value, so the empty
            // variant below never reaches the caller.
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_qs, u"Requested setting not found"_qs);
            return {};
        }
        // The return type is itself a D-Bus variant, so wrapping the value once more gives the
        // variant within a variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(values.value(name))));
    }
};

// The test's own bus with a fake portal served from its own thread, so that a blocking call
// from the test's thread gets its answer.
class PortalBus
{
public:
    // A QThread must not be destroyed while it runs, so its event loop is ended and waited for
    // first. If startPortal was never called there is nothing to stop.
    ~PortalBus()
    {
        if (m_portalThread.isRunning()) {
            m_portalThread.quit();
            m_portalThread.wait();
        }
    }

    bool available() const { return m_bus.available(); }

    void startPortal(QVariantMap values)
    {
        portal.values = std::move(values);
        // From here on the portal's slots run in the other thread's event loop. The values are set
        // before the move and the thread starts after it, so the two threads do not touch them at
        // once.
        portal.moveToThread(&m_portalThread);
        m_portalThread.start();
        QDBusConnection bus = m_bus.connect(u"portal"_qs);
        // The object is registered before the service name, so a client that finds the name also
        // finds the object behind it.
        bus.registerObject(u"/org/freedesktop/portal/desktop"_qs, &portal, QDBusConnection::ExportAllSlots);
        bus.registerService(u"org.freedesktop.portal.Desktop"_qs);
    }

    // Only sends the signal and leaves portal.values as they were, so the appearance has to take
    // the new value from the signal; another Read would return the old one.
    void changeSetting(const QString& nameSpace, const QString& key, const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(u"/org/freedesktop/portal/desktop"_qs,
                                                         u"org.freedesktop.portal.Settings"_qs, u"SettingChanged"_qs);
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        // Picks up by name the connection opened in startPortal, which must therefore have run.
        // The signal then comes from the connection that owns the portal's service name.
        QDBusConnection(u"portal"_qs).send(signal);
    }

    QDBusConnection client() { return m_bus.connect(u"client"_qs); }

    FakeSettingsPortal portal;

private:
    // Declared first, so that the bus outlives the portal's thread.
    test::PrivateBus m_bus;
    QThread m_portalThread;
};

} // namespace

TEST(PortalSystemAppearance, WithoutABusBothValuesAreUnknownAtOnce)
{
    QElapsedTimer elapsed;
    elapsed.start();
    PortalSystemAppearance appearance(test::missingBus(u"none"_qs));
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_FALSE(appearance.textScale());
    EXPECT_FALSE(appearance.animationsEnabled());
    // Giving up must be immediate; waiting for a D-Bus call to time out would take far longer than
    // a second.
    EXPECT_LT(elapsed.elapsed(), 1000);
    QDBusConnection::disconnectFromBus(u"none"_qs);
}

TEST(PortalSystemAppearance, ABusWithoutPortalGivesUnknownValues)
{
    PortalBus bus;
    if (!bus.available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PortalSystemAppearance appearance(bus.client());
    // Runs the event loop for a moment, so that anything arriving late is handled before the
    // values are checked.
    QTest::qWait(50);
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_FALSE(appearance.textScale());
}

TEST(PortalSystemAppearance, ReadsTheColourSchemeAndTextScaleAndFollowsChanges)
{
    PortalBus bus;
    if (!bus.available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    bus.startPortal({{u"org.freedesktop.appearance/color-scheme"_qs, QVariant::fromValue(1u)},
                     {u"org.gnome.desktop.interface/text-scaling-factor"_qs, 1.25}});
    PortalSystemAppearance appearance(bus.client());
    // The values are there right after construction, with no event loop run in between. A scheme
    // of 1 means dark; further down, 2 means light and 0 no preference.
    EXPECT_EQ(appearance.prefersDark(), true);
    EXPECT_EQ(appearance.textScale(), 1.25);

    QSignalSpy changes(&appearance, &SystemAppearance::changed);
    bus.changeSetting(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, QVariant::fromValue(2u));
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_EQ(appearance.prefersDark(), false);

    bus.changeSetting(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, QVariant::fromValue(0u));
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_EQ(appearance.prefersDark(), std::nullopt);

    // Settings we do not follow change nothing.
    bus.changeSetting(u"org.freedesktop.appearance"_qs, u"accent-color"_qs, 3);
    bus.changeSetting(u"org.gnome.desktop.interface"_qs, u"text-scaling-factor"_qs, 2.0);
    ASSERT_TRUE(changes.wait(2000));
    // Two changes of the scheme and one of the text scale. The accent colour was sent before the
    // scale on the same connection, so had it been followed it would have been counted here as a
    // fourth.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(appearance.textScale(), 2.0);
}

// Reduced motion: the desktop's animations switched off, followed while running.
TEST(PortalSystemAppearance, ReadsWhetherTheDesktopAnimatesAndFollowsChanges)
{
    PortalBus bus;
    if (!bus.available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    bus.startPortal({{u"org.gnome.desktop.interface/enable-animations"_qs, false}});
    PortalSystemAppearance appearance(bus.client());
    EXPECT_EQ(appearance.animationsEnabled(), false);

    QSignalSpy changes(&appearance, &SystemAppearance::changed);
    bus.changeSetting(u"org.gnome.desktop.interface"_qs, u"enable-animations"_qs, true);
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_EQ(appearance.animationsEnabled(), true);

    // A value that is not a flag says nothing.
    bus.changeSetting(u"org.gnome.desktop.interface"_qs, u"enable-animations"_qs, u"no"_qs);
    // The text "no" replaces the earlier true with unknown rather than with false, and this too is
    // announced as a change.
    ASSERT_TRUE(changes.wait(2000));
    EXPECT_EQ(appearance.animationsEnabled(), std::nullopt);
}

TEST(PortalSystemAppearance, AMissingTextScaleStaysUnknown)
{
    PortalBus bus;
    if (!bus.available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    bus.startPortal({{u"org.freedesktop.appearance/color-scheme"_qs, QVariant::fromValue(2u)}});
    PortalSystemAppearance appearance(bus.client());
    EXPECT_EQ(appearance.prefersDark(), false);
    // The portal answers NotFound for this key, and the result is unknown rather than a scale of
    // 1.0; the scheme is still read.
    EXPECT_EQ(appearance.textScale(), std::nullopt);
    EXPECT_EQ(appearance.animationsEnabled(), std::nullopt);
}

#include "portal_system_appearance_test.moc"
