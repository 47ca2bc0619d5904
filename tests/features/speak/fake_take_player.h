#pragma once

#include "features/speak/take_player.h"

#include <QPointer>
#include <stdexcept>

namespace lirafon::test {

// A take player that plays nothing: the test says when a take ends or breaks off.
class FakeTakePlayer final : public TakePlayer
{
    Q_OBJECT

public:
    void stop() override { playing = false; }
    void load(const QString& path) override
    {
        if (failLoad)
            throw std::runtime_error("cannot open " + path.toStdString());
        loaded = path;
        playing = false;
    }
    void play() override { playing = true; }

    void finish()
    {
        playing = false;
        emit completed();
    }
    void breakOff()
    {
        playing = false;
        emit failed(QStringLiteral("decoding failed"));
    }

    QString loaded;
    bool playing = false;
    bool failLoad = false;
};

// Makes fake players and keeps the last one made; it is null again once its owner released it.
struct FakeTakePlayers
{
    QPointer<FakeTakePlayer> last;

    TakePlayer::Factory factory()
    {
        return [this] {
            auto player = std::make_unique<FakeTakePlayer>();
            last = player.get();
            return std::unique_ptr<TakePlayer>(std::move(player));
        };
    }
};

} // namespace lirafon::test
