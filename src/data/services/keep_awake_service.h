#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

class QDBusPendingCallWatcher;

namespace lirafon {

// Keeps the screen from going to sleep while asked to, through the desktop's screen saver
// (org.freedesktop.ScreenSaver). The switch is asynchronous and makes one call at a time, so at
// most one inhibition is ever held; a switch asked for while a call is out applies when that
// call returns. Without a bus or a screen saver the switch stays off: nothing fails or prints.
class KeepAwakeService : public QObject
{
    Q_OBJECT
    // An inhibition is held.
    Q_PROPERTY(bool keptAwake READ keptAwake NOTIFY keptAwakeChanged)

public:
    explicit KeepAwakeService(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    // Releases a held inhibition without waiting for the answer.
    ~KeepAwakeService() override;

    bool keptAwake() const { return m_cookie.has_value(); }
    // Asking for what is already asked for does nothing.
    Q_INVOKABLE void setKeptAwake(bool on);

signals:
    void keptAwakeChanged();

private:
    // Makes the next call towards what is wanted, unless one is out.
    void step();
    void onInhibitAnswered(QDBusPendingCallWatcher* watcher);
    void onUninhibitAnswered(QDBusPendingCallWatcher* watcher);

    QDBusConnection m_bus;
    bool m_wanted = false;
    bool m_calling = false;
    std::optional<uint> m_cookie;
};

} // namespace lirafon
