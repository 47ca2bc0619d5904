/*
 * Holds the abstract player's destructor; being virtual, it lets the factory's
 * unique_ptr<TakePlayer> destroy the concrete player.
 */
#include "features/speak/take_player.h"

namespace lirafon {

TakePlayer::~TakePlayer() = default;

} // namespace lirafon
