#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QSet>

namespace lirafon::test {

// The desktop's screen saver as the keep-awake switch sees it: hands out cookies and counts
// what is held.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Serves itself under the screen saver's name on the bus; false when that failed.
    bool serveOn(QDBusConnection bus);

    QSet<uint> held;
    qsizetype mostHeld = 0;
    int inhibits = 0;
    int releases = 0;
    QString application;
    QString reason;

public slots:
    uint Inhibit(const QString& applicationName, const QString& reasonForInhibit);
    void UnInhibit(uint cookie);

private:
    uint m_nextCookie = 1;
};

} // namespace lirafon::test
