#pragma once

#include "data/services/media_notification.h"

#include <QDBusConnection>
#include <QObject>
#include <optional>

namespace lirafon {

// Publishes what is playing to the desktop's media notification over MPRIS
// (org.mpris.MediaPlayer2 on /org/mpris/MediaPlayer2). It keeps the last item and state
// published and tells listeners only what changed. Publish only: every playback command a client
// sends is accepted and does nothing, as CanControl says; Raise asks for the window.
class MprisService : public QObject
{
    Q_OBJECT

public:
    explicit MprisService(QObject* parent = nullptr);
    ~MprisService() override;

    // Serves the objects and takes the name org.mpris.MediaPlayer2.lirafon, or, when another
    // program holds it, ….lirafon.instance<pid>. False, with nothing left on the bus, when there
    // is no bus or neither name can be taken.
    bool start(QDBusConnection bus);
    // The name taken; empty before a successful start.
    const QString& busName() const { return m_busName; }

    void publishItem(const MediaItem& item);
    void publishState(const MediaPlaybackState& state);
    // None until an item was published; kept as last published afterwards.
    const std::optional<MediaItem>& item() const { return m_item; }
    const MediaPlaybackState& state() const { return m_state; }

    static constexpr char16_t objectPath[] = u"/org/mpris/MediaPlayer2";

signals:
    // A client asked for the application's window.
    void raiseRequested();

private:
    // Tells the bus's listeners the new values of the player interface's properties.
    void announce(const QVariantMap& changed);

    QDBusConnection m_bus{QString()};
    QString m_busName;
    std::optional<MediaItem> m_item;
    MediaPlaybackState m_state;
};

} // namespace lirafon
