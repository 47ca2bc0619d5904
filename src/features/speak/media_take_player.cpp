#include "features/speak/media_take_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <stdexcept>

namespace lirafon {

MediaTakePlayer::MediaTakePlayer(QObject* parent) : TakePlayer(parent) {}

MediaTakePlayer::~MediaTakePlayer() = default;

QMediaPlayer& MediaTakePlayer::player()
{
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                emit completed();
        });
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& message) { emit failed(message); });
    }
    return *m_player;
}

void MediaTakePlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void MediaTakePlayer::load(const QString& path)
{
    // Qt would only report a missing file later, from the event loop.
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("no take file at " + path.toStdString());
    player().setSource(QUrl::fromLocalFile(path));
}

void MediaTakePlayer::play()
{
    player().play();
}

std::unique_ptr<TakePlayer> MediaTakePlayer::create()
{
    return std::make_unique<MediaTakePlayer>();
}

} // namespace lirafon
