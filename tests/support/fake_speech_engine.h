#pragma once

#include "data/services/speech_engine.h"

#include <QObject>
#include <QPromise>
#include <QStringList>
#include <memory>

namespace lirafon {
class Clock;
class ClockTimer;
} // namespace lirafon

namespace lirafon::test {

// A speech engine the test drives: it logs every request, reports the words and failures the
// test raises, and ends an utterance when the test says so, when it is stopped, or, with
// `utteranceMs` set, after that much virtual time. Like the real engine, an utterance's result
// arrives in a later turn of the event loop, after the events raised before it.
class FakeSpeechEngine final : public QObject, public SpeechEngine
{
    Q_OBJECT

public:
    explicit FakeSpeechEngine(Clock& clock);
    ~FakeSpeechEngine() override;

    QCoro::Task<> initialise() override;
    TtsEventStream& events() override { return m_events; }
    bool isReady() const override { return m_ready; }
    bool hasWordProgress() const override { return m_hasWordProgress; }
    QList<LanguageOption> languages() const override { return languageList; }
    QList<VoiceOption> voicesFor(const std::optional<QString>& language) const override;
    QCoro::Task<> applySettings(SpeechSettings settings) override;
    QCoro::Task<bool> speak(QString text) override;
    QCoro::Task<> stop() override;
    QCoro::Task<> dispose() override;

    // Whether an utterance is being spoken, and its text.
    bool isSpeaking() const { return m_pending != nullptr; }
    QString speaking() const { return m_speakingText; }
    // The word [start, end) of the current utterance is heard.
    void reportRange(qsizetype start, qsizetype end);
    // The word of the current utterance that starts at the n-th occurrence of `word`.
    void reportWord(const QString& word, int occurrence = 0);
    // The engine reports an error: the event, then the utterance ends unsuccessfully.
    void reportError(const QString& message);
    // The pending utterance ends with this outcome.
    void finishUtterance(bool outcome = true);
    // Lets a held initialise or apply go on.
    void release();

    // Every request in order: "initialise", "apply", "speak <text>", "stop".
    QStringList requests;
    QStringList spoken;
    QList<SpeechSettings> applied;
    // The virtual time of each speak request.
    QList<qint64> speakTimes;
    QList<LanguageOption> languageList;
    QList<VoiceOption> voiceList;
    // How many initialise calls fail with speechUnavailable before one succeeds.
    int failingInitialises = 0;
    bool failApply = false;
    // Initialise and apply wait for release().
    bool hold = false;
    // Stop returns in a later turn of the event loop.
    bool stopYields = false;
    // An utterance ends by itself after this much virtual time; 0: only when told.
    qint64 utteranceMs = 0;

private:
    QCoro::Task<> held();
    QCoro::Task<> nextTurn();

    Clock& m_clock;
    TtsEventStream m_events;
    std::unique_ptr<ClockTimer> m_utteranceTimer;
    // Awaited through futures: a signal awaited by several requests in turn can resume one
    // that is gone.
    std::shared_ptr<QPromise<bool>> m_pending;
    std::shared_ptr<QPromise<void>> m_release;
    QString m_speakingText;
    bool m_ready = false;
    bool m_hasWordProgress = false;
};

} // namespace lirafon::test
