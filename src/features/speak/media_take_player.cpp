#include "features/speak/media_take_player.h"

#include <QFileInfo>
#include <QUrl>
#include <stdexcept>

namespace lirafon {

MediaTakePlayer::MediaTakePlayer(QObject* parent) : TakePlayer(parent)
{
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit completed();
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { emit failed(message); });
}

void MediaTakePlayer::stop()
{
    m_player.stop();
}

void MediaTakePlayer::load(const QString& path)
{
    // Qt would only report a missing file later, from the event loop.
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("no take file at " + path.toStdString());
    m_player.setSource(QUrl::fromLocalFile(path));
}

void MediaTakePlayer::play()
{
    m_player.play();
}

std::unique_ptr<TakePlayer> MediaTakePlayer::create()
{
    return std::make_unique<MediaTakePlayer>();
}

} // namespace lirafon
