/*
 * Applies the shared words-per-minute rule to a recording, unless it was told from memory.
 */
#include "domain/entities/voice_recording.h"

namespace lirafon {

std::optional<qint64> VoiceRecording::wordsPerMinute() const
{
    if (exercise == SpeakingExercise::fromMemory)
        return std::nullopt;
    return lirafon::wordsPerMinute(words, duration);
}

} // namespace lirafon
