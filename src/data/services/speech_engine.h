#pragma once

#include "data/models/speech_settings.h"
#include "data/models/voice_option.h"
#include "data/services/tts_event.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

namespace lirafon {

// What the player speaks through.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    // Prepares the engine once; throws AppFailure speechUnavailable.
    virtual QCoro::Task<> initialise() = 0;
    // The one broadcast stream of the engine's events.
    virtual TtsEventStream& events() = 0;
    virtual bool isReady() const = 0;
    // False until the engine has reported its first spoken word.
    virtual bool hasWordProgress() const = 0;
    virtual QList<LanguageOption> languages() const = 0;
    // The voices of exactly this locale first, then the others of its language.
    virtual QList<VoiceOption> voicesFor(const std::optional<QString>& language) const = 0;
    // Throws AppFailure speechFailed.
    virtual QCoro::Task<> applySettings(SpeechSettings settings) = 0;
    // True when the utterance ended normally or there was nothing to say; false when it was
    // cancelled, failed or stopped. Throws AppFailure speechFailed.
    virtual QCoro::Task<bool> speak(QString text) = 0;
    // Never throws for engine errors.
    virtual QCoro::Task<> stop() = 0;
    // Stops and closes the event stream.
    virtual QCoro::Task<> dispose() = 0;
};

} // namespace lirafon
