#pragma once

#include "features/speak/take_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace lirafon {

// Plays takes through Qt Multimedia on the default audio output.
class MediaTakePlayer final : public TakePlayer
{
    Q_OBJECT

public:
    explicit MediaTakePlayer(QObject* parent = nullptr);

    void stop() override;
    void load(const QString& path) override;
    void play() override;

    static std::unique_ptr<TakePlayer> create();

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace lirafon
