#pragma once

#include "core/utils/clock.h"
#include "data/services/audio_output.h"
#include "data/services/espeak_worker.h"
#include "data/services/speech_synthesizer.h"
#include "data/services/utterance_text.h"

#include <QMutex>
#include <QPromise>
#include <deque>
#include <memory>

namespace lirafon {

// The text-to-speech engine on espeak-ng. Synthesis runs far ahead of playback, so each word is
// reported when the audio output has played up to it, and an utterance ends when its last
// sample has been heard. Every utterance has an id of its own: once it is stopped, nothing of
// it is reported any more.
class EspeakSynthesizer final : public SpeechSynthesizer
{
    Q_OBJECT

public:
    explicit EspeakSynthesizer(std::unique_ptr<AudioOutput> output, Clock& clock = Clock::system());
    ~EspeakSynthesizer() override;

    QCoro::Task<> awaitSpeakCompletion(bool wait) override;
    QCoro::Task<QStringList> languages() override;
    QCoro::Task<QList<VoiceOption>> voices() override;
    QCoro::Task<> setRate(double rate) override;
    QCoro::Task<> setPitch(double pitch) override;
    QCoro::Task<> setVolume(double volume) override;
    QCoro::Task<> setLanguage(QString tag) override;
    QCoro::Task<> setVoice(VoiceOption voice) override;
    QCoro::Task<> speak(QString text) override;
    QCoro::Task<> stop() override;

private:
    struct PendingWord
    {
        qint64 audioMs;
        UtteranceText::Span span;
    };

    struct Utterance
    {
        quint64 id;
        UtteranceText text;
        qint64 samples = 0;
        bool started = false;
        bool synthesized = false;
        std::deque<PendingWord> words{};
        qsizetype lastStart = -1;
        // Finished when the utterance ends, for whichever way it ends.
        std::shared_ptr<QPromise<void>> ended = std::make_shared<QPromise<void>>();
    };

    QCoro::Task<> ensureStarted();
    QCoro::Task<QList<EspeakWorker::Voice>> engineVoices();
    QCoro::Task<> check(QFuture<EspeakWorker::Error> request);
    void receive(quint64 id, EspeakWorker::Piece piece);
    void queueWords(const QList<EspeakWorker::Word>& words);
    void release();
    void end(quint64 id);

    // The worker's way back: it posts pieces only for the active utterance of a live receiver.
    struct Channel
    {
        QMutex mutex;
        EspeakSynthesizer* receiver = nullptr;
        quint64 active = 0;
    };

    EspeakWorker::Delivery deliveryFor(quint64 id) const;
    void activate(quint64 id);
    bool isCurrent(quint64 id) const { return m_current && m_current->id == id; }

    std::unique_ptr<AudioOutput> m_output;
    std::unique_ptr<ClockTimer> m_releaseTimer;
    // From the media engine, loaded by the first request.
    EspeakWorker* m_worker = nullptr;
    int m_sampleRate = 0;
    bool m_awaitCompletion = false;
    std::shared_ptr<Channel> m_channel = std::make_shared<Channel>();
    quint64 m_lastId = 0;
    // Requests to speak up to this id were stopped, even those still waiting for the engine.
    quint64 m_stoppedUpTo = 0;
    std::optional<Utterance> m_current;
};

} // namespace lirafon
