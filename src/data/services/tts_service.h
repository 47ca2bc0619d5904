#pragma once

#include "data/services/speech_engine.h"
#include "data/services/speech_synthesizer.h"

#include <memory>

namespace lirafon {

// The speech engine over a text-to-speech synthesizer: one pending utterance at a time, the
// synthesizer's callbacks turned into events, and the user's settings applied once each.
class TtsService final : public SpeechEngine
{
public:
    // Over espeak-ng and the default audio output.
    TtsService();
    explicit TtsService(std::unique_ptr<SpeechSynthesizer> engine);
    ~TtsService() override;

    QCoro::Task<> initialise() override;
    TtsEventStream& events() override { return m_events; }
    bool isReady() const override { return m_isReady; }
    bool hasWordProgress() const override { return m_hasWordProgress; }
    QList<LanguageOption> languages() const override { return m_languages; }
    QList<VoiceOption> voicesFor(const std::optional<QString>& language) const override;
    QCoro::Task<> applySettings(SpeechSettings settings) override;
    QCoro::Task<bool> speak(QString text) override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;

private:
    struct Utterance
    {
        std::optional<bool> outcome;
    };

    void installCallbacks();
    QCoro::Task<> loadCapabilities();
    void emitEvent(TtsEvent event);
    void finishUtterance(bool outcome);

    std::unique_ptr<SpeechSynthesizer> m_engine;
    TtsEventStream m_events;
    std::shared_ptr<Utterance> m_pending;
    bool m_isReady = false;
    bool m_hasWordProgress = false;
    std::optional<SpeechSettings> m_applied;
    QList<LanguageOption> m_languages;
    QList<VoiceOption> m_voices;
};

} // namespace lirafon
