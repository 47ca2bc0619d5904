/*
 * Brings what is held, m_cookie, to what is wanted, m_wanted, through asynchronous D-Bus calls.
 * setKeptAwake records the wish, and step sends a call only when the two differ. Each answer
 * clears m_calling, updates the state and runs step again, which picks up a wish that changed in
 * the meantime.
 */
#include "data/services/keep_awake_service.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace lirafon {

namespace {

const QString screenSaverService = u"org.freedesktop.ScreenSaver"_qs;
const QString screenSaverPath = u"/org/freedesktop/ScreenSaver"_qs;
const QString screenSaverInterface = u"org.freedesktop.ScreenSaver"_qs;

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(screenSaverService, screenSaverPath, screenSaverInterface, method);
}

} // namespace

KeepAwakeService::KeepAwakeService(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

KeepAwakeService::~KeepAwakeService()
{
    if (!m_cookie)
        return;
    QDBusMessage release = screenSaverCall(u"UnInhibit"_qs);
    release << *m_cookie;
    m_bus.send(release);
}

void KeepAwakeService::setKeptAwake(bool on)
{
    // Recorded even while a call is out. Switched on and then off before the answer, the second
    // step returns at m_calling; the answer stores the cookie, and its own step then sends
    // UnInhibit.
    m_wanted = on;
    step();
}

void KeepAwakeService::step()
{
    if (m_calling || !m_bus.isConnected())
        return;
    if (m_wanted && !m_cookie) {
        QDBusMessage inhibit = screenSaverCall(u"Inhibit"_qs);
        inhibit << u"Lirafon"_qs << u"Lecture à voix haute"_qs;
        m_calling = true;
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibit), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &KeepAwakeService::onInhibitAnswered);
    } else if (!m_wanted && m_cookie) {
        QDBusMessage release = screenSaverCall(u"UnInhibit"_qs);
        release << *m_cookie;
        m_calling = true;
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(release), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &KeepAwakeService::onUninhibitAnswered);
    }
}

void KeepAwakeService::onInhibitAnswered(QDBusPendingCallWatcher* watcher)
{
    // The watcher is still emitting finished here, so it is deleted later, from the event loop,
    // and not at once.
    watcher->deleteLater();
    m_calling = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isValid()) {
        m_cookie = reply.value();
        emit keptAwakeChanged();
    } else {
        // No screen saver to ask: the switch stays off until it is asked for again.
        m_wanted = false;
    }
    // After a refusal both m_wanted and m_cookie are unset, so this sends nothing and no retry
    // loop starts.
    step();
}

void KeepAwakeService::onUninhibitAnswered(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    m_calling = false;
    // Whatever the answer, the cookie is spent: a screen saver that went away took it along.
    m_cookie.reset();
    // Emitted after the reset, so that a listener reading keptAwake gets false.
    emit keptAwakeChanged();
    step();
}

} // namespace lirafon
