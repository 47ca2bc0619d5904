#pragma once

#include "data/services/mpris_service.h"

#include <QPointer>
#include <memory>

namespace lirafon {

class PlayerController;

// The player's media notification: on every notification of the attached player it publishes the
// loaded document as the media item and the player's state as the playback state. It only
// publishes; nothing a client sends reaches the player.
class LirafonAudioHandler : public MprisService
{
    Q_OBJECT

public:
    using MprisService::MprisService;

    // Stops listening to a player attached before, listens to this one and publishes at once.
    void attach(PlayerController& player);
    // Stops listening to the player and forgets it; nothing is published afterwards.
    void detach();

    // The estimated listening time scaled by the progress, in whole milliseconds.
    static Duration estimatedPosition(const PlayerController& player);

private:
    void publish();

    QPointer<PlayerController> m_player;
    QList<QMetaObject::Connection> m_listening;
};

// Starts the media notification on the bus. None when there is no bus or its name cannot be
// taken: the program then runs without one.
std::unique_ptr<LirafonAudioHandler> startAudioService(QDBusConnection bus = QDBusConnection::sessionBus());

} // namespace lirafon
