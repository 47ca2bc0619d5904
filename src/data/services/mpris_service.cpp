/*
 * Keeps the last published item and state, which the adaptors read, and sends PropertiesChanged
 * for what differs. Publishing may come before start: the values are stored, and announce stays
 * silent while m_busName is empty. That name is set only once both the object and the name are
 * registered, so it also tells the destructor whether there is anything to withdraw.
 */
#include "data/services/mpris_service.h"

#include "data/services/mpris_adaptors.h"

#include <QCoreApplication>
#include <QDBusMessage>

namespace lirafon {

namespace {

const QString serviceName = u"org.mpris.MediaPlayer2.lirafon"_qs;

} // namespace

MprisService::MprisService(QObject* parent) : QObject(parent)
{
    // The adaptors are children of this object, which owns them; ExportAdaptors finds them that
    // way.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
}

MprisService::~MprisService()
{
    if (m_busName.isEmpty())
        return;
    m_bus.unregisterService(m_busName);
    m_bus.unregisterObject(QString::fromUtf16(objectPath));
}

bool MprisService::start(QDBusConnection bus)
{
    // The object is registered before the name, so a client that sees the name appear can already
    // query the object.
    if (!bus.isConnected() ||
        !bus.registerObject(QString::fromUtf16(objectPath), this, QDBusConnection::ExportAdaptors))
        return false;
    // A second copy of the program takes a name of its own, as MPRIS asks.
    for (const QString& name :
         {serviceName, serviceName + u".instance"_qs + QString::number(QCoreApplication::applicationPid())}) {
        if (bus.registerService(name)) {
            m_bus = std::move(bus);
            m_busName = name;
            return true;
        }
    }
    // Both names were refused. m_bus and m_busName are still untouched, so the destructor does
    // nothing.
    bus.unregisterObject(QString::fromUtf16(objectPath));
    return false;
}

void MprisService::publishItem(const MediaItem& item)
{
    // An empty m_item equals no item, so the first one is announced.
    if (m_item == item)
        return;
    m_item = item;
    announce({{u"Metadata"_qs, Mpris::metadata(m_item)}});
}

void MprisService::publishState(const MediaPlaybackState& state)
{
    // The derived texts are compared, not the states: going from loading to ready without playing
    // is "Paused" both times and announces nothing.
    const QString status = Mpris::playbackStatus(state);
    QVariantMap changed;
    if (status != Mpris::playbackStatus(m_state))
        changed.insert(u"PlaybackStatus"_qs, status);
    if (state.speed != m_state.speed)
        changed.insert(u"Rate"_qs, state.speed);
    // The position is read when a client asks; MPRIS announces no change of it.
    m_state = state;
    if (!changed.isEmpty())
        announce(changed);
}

void MprisService::announce(const QVariantMap& changed)
{
    if (m_busName.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromUtf16(objectPath),
                                                     u"org.freedesktop.DBus.Properties"_qs, u"PropertiesChanged"_qs);
    // The last argument lists properties changed without a value; it is empty because the new
    // values are sent along.
    signal << QString::fromUtf16(Mpris::playerInterface) << changed << QStringList();
    m_bus.send(signal);
}

} // namespace lirafon
