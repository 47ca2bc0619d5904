#pragma once

#include "data/services/media_notification.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace lirafon {

class MprisService;

namespace Mpris {

inline constexpr char16_t playerInterface[] = u"org.mpris.MediaPlayer2.Player";

// "Playing", "Paused" or "Stopped" (nothing loaded, the end reached, or an error).
QString playbackStatus(const MediaPlaybackState& state);
// The item's metadata; empty before any item.
QVariantMap metadata(const std::optional<MediaItem>& item);
// The id as a valid object path, one per id.
QDBusObjectPath trackId(const QString& id);

} // namespace Mpris

// org.mpris.MediaPlayer2: who we are. The window can be raised; the program cannot be quit.
class MprisRootAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supported)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supported)

public:
    explicit MprisRootAdaptor(MprisService* service);

    QString identity() const { return u"Lirafon"_qs; }
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QStringList supported() const { return {}; }

public slots:
    void Raise();
    void Quit() {}

private:
    MprisService* m_service;
};

// org.mpris.MediaPlayer2.Player: what plays and how far it is. Nothing can be controlled: every
// command is accepted and ignored.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    // Microseconds; read when asked, never announced.
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanControl READ cannot)
    Q_PROPERTY(bool CanPlay READ cannot)
    Q_PROPERTY(bool CanPause READ cannot)
    Q_PROPERTY(bool CanSeek READ cannot)
    Q_PROPERTY(bool CanGoNext READ cannot)
    Q_PROPERTY(bool CanGoPrevious READ cannot)

public:
    explicit MprisPlayerAdaptor(MprisService* service);

    QString playbackStatus() const;
    QVariantMap metadata() const;
    double rate() const;
    // The range of the speech rate.
    double minimumRate() const { return 0.5; }
    double maximumRate() const { return 2.0; }
    qlonglong position() const;
    bool cannot() const { return false; }

public slots:
    void Play() {}
    void Pause() {}
    void PlayPause() {}
    void Stop() {}
    void Next() {}
    void Previous() {}
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

private:
    MprisService* m_service;
};

} // namespace lirafon
