#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace lirafon::test {

// A session bus of the test's own, run by dbus-daemon, so that no test reaches the desktop's
// bus. Unavailable when dbus-daemon is not installed; tests then skip.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool available() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }

    // A connection of its own to the bus, closed with the bus.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// A connection to a bus that does not exist.
QDBusConnection missingBus(const QString& name);

// The answer to an asynchronous call, waited for in an event loop, so that an object of this
// thread can be the one answering it.
QDBusMessage waitForReply(const QDBusPendingCall& call, int timeoutMs = 5000);

} // namespace lirafon::test
