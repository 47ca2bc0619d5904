#pragma once

#include "core/utils/enum_names.h"

namespace lirafon {

// What the player is doing.
enum class PlaybackStatus {
    // Nothing is being spoken.
    idle,
    // Play was accepted; the engine and the audio session are being obtained.
    preparing,
    playing,
    // Halted at a resumable place.
    paused,
    // The last chunk was spoken; the position is the end of the text.
    completed,
    // A failure was reported and is kept for the screens.
    failed,
};

template <>
struct EnumNames<PlaybackStatus>
{
    static constexpr std::u16string_view values[] = {u"idle",   u"preparing", u"playing",
                                                     u"paused", u"completed", u"failed"};
};

} // namespace lirafon
