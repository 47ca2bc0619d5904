/*
 * Talks to a media player over D-Bus as a desktop would. Property reads and method calls both go
 * through invoke(), while change signals arrive in a slot that appends them to announced. Values
 * from either path are unwrapped by demarshalled(), so tests compare plain Qt types.
 */
#include "support/mpris_client.h"

#include "support/private_bus.h"

#include <QDBusArgument>
#include <QDBusVariant>

namespace lirafon::test {

namespace {
const QString path = u"/org/mpris/MediaPlayer2"_qs;
const QString playerInterface = u"org.mpris.MediaPlayer2.Player"_qs;
const QString rootInterface = u"org.mpris.MediaPlayer2"_qs;
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_qs;

// a{sv} arrives as a D-Bus argument; nested maps are turned into maps too.
QVariant demarshalled(const QVariant& value)
{
    // A variant may wrap another value that needs unwrapping itself, hence the recursion.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return demarshalled(qvariant_cast<QDBusVariant>(value).variant());
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value;
    const auto argument = qvariant_cast<QDBusArgument>(value);
    // Only maps are converted; an array or structure stays a raw QDBusArgument.
    if (argument.currentType() != QDBusArgument::MapType)
        return value;
    QVariantMap map = qdbus_cast<QVariantMap>(argument);
    // The values of an a{sv} map are variants again, such as the Metadata map inside the changed
    // properties.
    for (auto it = map.begin(); it != map.end(); ++it)
        it.value() = demarshalled(it.value());
    return map;
}
} // namespace

MprisClient::MprisClient(QDBusConnection bus, QString service) : m_bus(std::move(bus)), m_service(std::move(service))
{
    // The slot is matched by its signature text, so renaming it or changing its parameter breaks
    // the connection without a compile error.
    m_bus.connect(m_service, path, propertiesInterface, u"PropertiesChanged"_qs, this,
                  SLOT(onPropertiesChanged(QDBusMessage)));
}

QVariant MprisClient::player(const QString& name) const
{
    return property(playerInterface, name);
}

QVariant MprisClient::root(const QString& name) const
{
    return property(rootInterface, name);
}

QDBusMessage MprisClient::call(const QString& method, const QVariantList& arguments) const
{
    return invoke(playerInterface, method, arguments);
}

QDBusMessage MprisClient::callRoot(const QString& method) const
{
    return invoke(rootInterface, method, {});
}

void MprisClient::onPropertiesChanged(const QDBusMessage& signal)
{
    // PropertiesChanged(interface, changed, invalidated)
    const QVariantList arguments = signal.arguments();
    // The signal covers every interface of the object, so changes of the root interface are passed
    // over. A missing argument reads as an empty string and matches nothing.
    if (arguments.value(0).toString() == playerInterface)
        announced.append(demarshalled(arguments.value(1)).toMap());
}

QVariant MprisClient::property(const QString& interface, const QString& name) const
{
    const QDBusMessage reply = invoke(propertiesInterface, u"Get"_qs, {interface, name});
    // An error reply, for instance for an unknown property, gives an invalid QVariant.
    return reply.type() == QDBusMessage::ReplyMessage ? demarshalled(reply.arguments().value(0)) : QVariant();
}

QDBusMessage MprisClient::invoke(const QString& interface, const QString& method, const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, path, interface, method);
    message.setArguments(arguments);
    // A blocking call would hang if the service lived on this same thread, which could then not
    // answer.
    return waitForReply(m_bus.asyncCall(message));
}

} // namespace lirafon::test
