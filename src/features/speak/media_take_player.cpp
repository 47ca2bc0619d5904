/*
 * Wraps an engine-made audio player as a take player. The first load fetches the engine's factory
 * function and creates the player, which later calls reuse; its callbacks are passed on as
 * completed and failed signals.
 */
#include "features/speak/media_take_player.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

#include <QFileInfo>
#include <stdexcept>

namespace lirafon {

MediaTakePlayer::MediaTakePlayer(QObject* parent) : TakePlayer(parent) {}

MediaTakePlayer::~MediaTakePlayer() = default;

AudioFilePlayer& MediaTakePlayer::player()
{
    // A failed attempt leaves m_player null, so the next load tries the engine again.
    if (!m_player) {
        QString failure;
        const auto make = engineFunction<&lirafon_engine_make_audio_file_player>(
            "media", "lirafon_engine_make_audio_file_player", failure);
        if (!make)
            throw std::runtime_error("the audio engine could not be loaded: " + failure.toStdString());
        m_player.reset(make());
        m_player->setListener({[this] { emit completed(); }, [this](const QString& message) { emit failed(message); }});
    }
    return *m_player;
}

void MediaTakePlayer::stop()
{
    // Goes past player() on purpose: stopping must not load the engine.
    if (m_player)
        m_player->stop();
}

void MediaTakePlayer::load(const QString& path)
{
    // Qt would only report a missing file later, from the event loop.
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("no take file at " + path.toStdString());
    // Comes after the file check, so a missing file does not load the engine.
    player().load(path);
}

void MediaTakePlayer::play()
{
    // Nothing was loaded when the engine could not be.
    if (m_player)
        m_player->play();
}

std::unique_ptr<TakePlayer> MediaTakePlayer::create()
{
    return std::make_unique<MediaTakePlayer>();
}

} // namespace lirafon
