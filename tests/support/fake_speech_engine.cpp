/*
 * Plays the engine's part with promises instead of sound: a request logs itself, then waits on a
 * future that the test, a timer or another request completes. Speaking parks its promise in
 * m_pending, and every way an utterance can end goes through finishUtterance(). Held initialise
 * and apply requests wait on m_release instead. Words and errors travel separately, through the
 * m_events stream.
 */
#include "support/fake_speech_engine.h"

#include "core/errors/app_failure.h"
#include "core/utils/clock.h"
#include "core/utils/white_space.h"
#include "data/models/voice_option.h"

#include <QCoro/QCoroFuture>

namespace lirafon::test {

FakeSpeechEngine::FakeSpeechEngine(Clock& clock) : m_clock(clock), m_utteranceTimer(clock.createTimer())
{
    m_utteranceTimer->setSingleShot(true);
    connect(m_utteranceTimer.get(), &ClockTimer::timeout, this, [this] { finishUtterance(true); });
}

FakeSpeechEngine::~FakeSpeechEngine() = default;

QCoro::Task<> FakeSpeechEngine::held()
{
    if (!hold)
        co_return;
    // Requests held at the same time share one promise, so a single release() frees them all.
    if (!m_release) {
        m_release = std::make_shared<QPromise<void>>();
        m_release->start();
    }
    QFuture<void> released = m_release->future();
    co_await released;
}

QCoro::Task<> FakeSpeechEngine::initialise()
{
    requests.append(u"initialise"_qs);
    QCoro::Task<> waiting = held();
    co_await std::move(waiting);
    // Counted after the hold: with failingInitialises at 2, the first two calls throw and the
    // third makes the engine ready.
    if (failingInitialises > 0) {
        --failingInitialises;
        throw AppFailure::of(FailureKind::speechUnavailable);
    }
    m_ready = true;
}

QList<VoiceOption> FakeSpeechEngine::voicesFor(const std::optional<QString>& language) const
{
    QList<VoiceOption> voices;
    if (!language)
        return voices;
    for (const VoiceOption& voice : voiceList) {
        // Only the language subtags are compared, so a fr-CA voice serves fr-FR.
        if (LanguageOption::languageSubtag(voice.locale) == LanguageOption::languageSubtag(*language))
            voices.append(voice);
    }
    return voices;
}

QCoro::Task<> FakeSpeechEngine::applySettings(SpeechSettings settings)
{
    requests.append(u"apply"_qs);
    QCoro::Task<> waiting = held();
    co_await std::move(waiting);
    // A failed apply is logged in requests but leaves applied as it was.
    if (failApply)
        throw AppFailure::of(FailureKind::speechFailed);
    applied.append(settings);
}

QCoro::Task<bool> FakeSpeechEngine::speak(QString text)
{
    requests.append(u"speak "_qs + text);
    spoken.append(text);
    speakTimes.append(m_clock.monotonicMs());
    // Blank text succeeds at once, without interrupting the utterance already pending.
    if (WhiteSpace::isBlank(text))
        co_return true;
    // One utterance at a time: the earlier speak request gets false before the new one takes its
    // place.
    if (m_pending)
        finishUtterance(false);
    const auto utterance = std::make_shared<QPromise<bool>>();
    utterance->start();
    QFuture<bool> outcome = utterance->future();
    m_pending = utterance;
    m_speakingText = text;
    if (utteranceMs > 0)
        m_utteranceTimer->start(utteranceMs);
    const bool spokenToTheEnd = co_await outcome;
    co_return spokenToTheEnd;
}

QCoro::Task<> FakeSpeechEngine::stop()
{
    requests.append(u"stop"_qs);
    // Events still queued for the stopped utterance are dropped, so that none is heard after the
    // stop. With nothing pending, the queue is left alone.
    if (m_pending) {
        finishUtterance(false);
        m_events.dropUndelivered();
    }
    if (stopYields) {
        QCoro::Task<> turning = nextTurn();
        co_await std::move(turning);
    }
}

QCoro::Task<> FakeSpeechEngine::nextTurn()
{
    const auto turn = std::make_shared<QPromise<void>>();
    turn->start();
    QFuture<void> turned = turn->future();
    // The queued call runs only once control is back in the event loop, which is what moves the
    // caller to a later turn.
    QMetaObject::invokeMethod(
        this, [turn] { turn->finish(); }, Qt::QueuedConnection);
    co_await turned;
}

QCoro::Task<> FakeSpeechEngine::dispose()
{
    // Stopping first settles a pending speak before the stream closes. It also logs a "stop".
    QCoro::Task<> stopping = stop();
    co_await std::move(stopping);
    QCoro::Task<> closing = m_events.close();
    co_await std::move(closing);
}

void FakeSpeechEngine::reportRange(qsizetype start, qsizetype end)
{
    m_hasWordProgress = true;
    m_events.add(TtsProgress{start, end});
}

void FakeSpeechEngine::reportWord(const QString& word, int occurrence)
{
    qsizetype at = -1;
    // Each search starts one past the last match. In "la mer, la nuit", occurrence 1 of "la" is
    // found at 0, then at 8, and reports the range 8 to 10.
    for (int i = 0; i <= occurrence; ++i)
        at = m_speakingText.indexOf(word, at + 1);
    Q_ASSERT(at >= 0);
    reportRange(at, at + word.size());
}

void FakeSpeechEngine::reportError(const QString& message)
{
    m_events.add(TtsFailed{message});
    finishUtterance(false);
}

void FakeSpeechEngine::finishUtterance(bool outcome)
{
    // Clearing m_pending first makes a second ending, such as an error after a stop, do nothing.
    const std::shared_ptr<QPromise<bool>> utterance = std::exchange(m_pending, nullptr);
    if (!utterance)
        return;
    m_utteranceTimer->stop();
    // The speak request resumes in a later turn, behind the events already raised, as the real
    // engine's does.
    utterance->addResult(outcome);
    utterance->finish();
}

void FakeSpeechEngine::release()
{
    // Later requests pass straight through, and a new hold starts with a fresh promise.
    hold = false;
    if (const std::shared_ptr<QPromise<void>> release = std::exchange(m_release, nullptr))
        release->finish();
}

} // namespace lirafon::test
