/*
 * Runs a dbus-daemon from a temporary configuration and opens named connections to it, with
 * helpers for an unreachable bus and for awaiting replies. The daemon prints its address once it
 * listens, and that address is what connections are made with.
 */
#include "support/private_bus.h"

#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

namespace lirafon::test {

PrivateBus::PrivateBus()
{
    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_qs);
    // Each early return leaves the address empty, which is how available() reports the failure.
    if (daemon.isEmpty())
        return;
    const QString config = m_dir.filePath(u"bus.conf"_qs);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("<busconfig><type>session</type><listen>unix:tmpdir=" + m_dir.path().toUtf8() +
               "</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    file.close();
    m_daemon.start(daemon, {u"--nofork"_qs, u"--print-address=1"_qs, u"--config-file="_qs + config});
    if (!m_daemon.waitForReadyRead(5000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    // QtDBus keeps connections by name for the whole process, so each one is dropped here, before
    // its daemon is killed.
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.kill();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connect(const QString& name)
{
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

QDBusConnection missingBus(const QString& name)
{
    // connectToBus returns an existing connection of the same name, so that one has to go first.
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_qs, name);
}

QDBusMessage waitForReply(const QDBusPendingCall& call, int timeoutMs)
{
    QDBusPendingCallWatcher watcher(call);
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // After a timeout the call is still unfinished and this is an invalid message.
    return watcher.reply();
}

} // namespace lirafon::test
