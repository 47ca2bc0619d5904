#pragma once

#include "data/services/audio_file_player.h"
#include "features/speak/take_player.h"

#include <memory>

namespace lirafon {

// Plays takes through the media engine on the default audio output. The engine and the audio
// system are reached on the first load only, so that a practice that plays nothing never opens
// them.
class MediaTakePlayer final : public TakePlayer
{
    Q_OBJECT

public:
    explicit MediaTakePlayer(QObject* parent = nullptr);
    ~MediaTakePlayer() override;

    void stop() override;
    // Also throws when the media engine cannot be loaded.
    void load(const QString& path) override;
    void play() override;

    static std::unique_ptr<TakePlayer> create();

private:
    AudioFilePlayer& player();

    std::unique_ptr<AudioFilePlayer> m_player;
};

} // namespace lirafon
