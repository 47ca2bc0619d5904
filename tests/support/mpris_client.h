#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

namespace lirafon::test {

// A media-notification client on a bus: reads the player's properties and counts the changes
// announced.
class MprisClient : public QObject
{
    Q_OBJECT

public:
    MprisClient(QDBusConnection bus, QString service);

    // The property of org.mpris.MediaPlayer2.Player, or of the root interface when asked.
    QVariant player(const QString& property) const;
    QVariant root(const QString& property) const;
    // Calls a method of the player interface; the answer.
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) const;
    QDBusMessage callRoot(const QString& method) const;

    // Each PropertiesChanged of the player interface, with the values it announced.
    QList<QVariantMap> announced;

private slots:
    void onPropertiesChanged(const QDBusMessage& signal);

private:
    QVariant property(const QString& interface, const QString& name) const;
    QDBusMessage invoke(const QString& interface, const QString& method, const QVariantList& arguments) const;

    QDBusConnection m_bus;
    QString m_service;
};

} // namespace lirafon::test
