#pragma once

#include "features/speak/take_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace lirafon {

// Plays takes through Qt Multimedia on the default audio output. The audio system is reached on
// the first load only, so that a practice that plays nothing never opens it.
class MediaTakePlayer final : public TakePlayer
{
    Q_OBJECT

public:
    explicit MediaTakePlayer(QObject* parent = nullptr);
    ~MediaTakePlayer() override;

    void stop() override;
    void load(const QString& path) override;
    void play() override;

    static std::unique_ptr<TakePlayer> create();

private:
    QMediaPlayer& player();

    std::unique_ptr<QAudioOutput> m_output;
    // After the output, so that it goes first: it plays to the output.
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace lirafon
