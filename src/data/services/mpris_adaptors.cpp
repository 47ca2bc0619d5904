/*
 * Turns the service's item and state into the values MPRIS clients read. The adaptors keep no
 * copy: a property that varies asks MprisService at each read. The service builds its change
 * announcements with the same Mpris functions, so a read and an announcement agree.
 */
#include "data/services/mpris_adaptors.h"

#include "data/services/mpris_service.h"

namespace lirafon {

namespace Mpris {

QString playbackStatus(const MediaPlaybackState& state)
{
    // Playing wins over the processing step, so a state that plays while loading is still
    // "Playing".
    if (state.playing)
        return u"Playing"_qs;
    switch (state.processing) {
    case MediaProcessing::idle:
    case MediaProcessing::completed:
    case MediaProcessing::error:
        return u"Stopped"_qs;
    case MediaProcessing::loading:
    case MediaProcessing::ready:
        break;
    }
    return u"Paused"_qs;
}

QVariantMap metadata(const std::optional<MediaItem>& item)
{
    if (!item)
        return {};
    // The types decide what goes over D-Bus: length and words as signed 64-bit integers, the
    // artist as a list, the track id as an object path and not a string.
    return {
        {u"mpris:trackid"_qs, QVariant::fromValue(trackId(item->id))},
        {u"mpris:length"_qs, qlonglong(item->duration.count())},
        {u"xesam:title"_qs, item->title},
        {u"xesam:album"_qs, item->album},
        {u"xesam:artist"_qs, QStringList{item->artist}},
        {u"lirafon:words"_qs, qlonglong(item->words)},
        {u"lirafon:format"_qs, item->format},
    };
}

QDBusObjectPath trackId(const QString& id)
{
    // Letters and digits stay; every other byte of the id's UTF-8 becomes "_" and two hex digits,
    // so that no two ids share a path.
    QString element;
    // For example "a-1é" becomes "a_2d1_c3_a9". The underscore is escaped too, as "_5f", or an id
    // containing "_2d" could collide with one containing "-".
    for (const char byte : id.toUtf8()) {
        // Where char is signed, bytes from 0x80 up would be negative and not give two hex digits.
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            element.append(QLatin1Char(char(c)));
        else
            element.append(u'_' + QString::number(c, 16).rightJustified(2, u'0'));
    }
    // The "id_" prefix keeps the last path element from being empty when the id is.
    return QDBusObjectPath(u"/org/lirafon/document/id_"_qs + element);
}

} // namespace Mpris

MprisRootAdaptor::MprisRootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service) {}

void MprisRootAdaptor::Raise()
{
    emit m_service->raiseRequested();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service) {}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return Mpris::playbackStatus(m_service->state());
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return Mpris::metadata(m_service->item());
}

double MprisPlayerAdaptor::rate() const
{
    return m_service->state().speed;
}

qlonglong MprisPlayerAdaptor::position() const
{
    return m_service->state().position.count();
}

} // namespace lirafon
