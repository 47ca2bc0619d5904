#include "data/services/espeak_synthesizer.h"

#include "core/utils/guarded_task.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <algorithm>
#include <cmath>
#include <coroutine>

namespace lirafon {

namespace {

// espeak's scales: words per minute (normal 175), base pitch 0..100 (normal 50), volume 0..200
// (normal 100, which is also the loudest kept free of distortion).
int wordsPerMinute(double rate)
{
    return std::clamp(int(std::lround(175 * rate)), 80, 450);
}

int basePitch(double pitch)
{
    return std::clamp(int(std::lround(50 + (pitch - 1) * 100)), 0, 100);
}

int amplitude(double volume)
{
    return std::clamp(int(std::lround(volume * 100)), 0, 100);
}

// Shortest wait before looking at the audio clock again, so that a slow clock is not polled in a loop.
constexpr qint64 minimumWaitMs = 5;

} // namespace

EspeakSynthesizer::EspeakSynthesizer(std::unique_ptr<AudioOutput> output, Clock& clock)
    : m_output(std::move(output)), m_releaseTimer(clock.createTimer())
{
    m_channel->receiver = this;
    m_releaseTimer->setSingleShot(true);
    connect(m_releaseTimer.get(), &ClockTimer::timeout, this, [this] { callGuarded([this] { release(); }); });
}

EspeakSynthesizer::~EspeakSynthesizer()
{
    // After this no piece is posted to us; those already posted die with us.
    const QMutexLocker lock(&m_channel->mutex);
    m_channel->receiver = nullptr;
    m_channel->active = 0;
}

EspeakWorker::Delivery EspeakSynthesizer::deliveryFor(quint64 id) const
{
    return [channel = m_channel, id](EspeakWorker::Piece piece) {
        const QMutexLocker lock(&channel->mutex);
        if (!channel->receiver || channel->active != id)
            return false;
        EspeakSynthesizer* receiver = channel->receiver;
        QMetaObject::invokeMethod(
            receiver,
            [receiver, id, piece = std::move(piece)]() mutable {
                callGuarded([&] { receiver->receive(id, std::move(piece)); });
            },
            Qt::QueuedConnection);
        return true;
    };
}

void EspeakSynthesizer::activate(quint64 id)
{
    const QMutexLocker lock(&m_channel->mutex);
    m_channel->active = id;
}

QCoro::Task<> EspeakSynthesizer::ensureStarted()
{
    if (m_sampleRate > 0)
        co_return;
    if (!m_worker) {
        QString failure;
        m_worker = EspeakWorker::system(failure);
        if (!m_worker)
            throw SpeechSynthesizerError(u"the speech engine could not be loaded: "_qs + failure);
    }
    const EspeakWorker::Started started = co_await m_worker->start();
    if (started.error)
        throw SpeechSynthesizerError(*started.error);
    if (!m_output->open(started.sampleRate))
        throw SpeechSynthesizerError(u"no audio output device"_qs);
    m_sampleRate = started.sampleRate;
}

QCoro::Task<> EspeakSynthesizer::check(QFuture<EspeakWorker::Error> request)
{
    if (const EspeakWorker::Error error = co_await request)
        throw SpeechSynthesizerError(*error);
}

QCoro::Task<> EspeakSynthesizer::awaitSpeakCompletion(bool wait)
{
    co_await ensureStarted();
    m_awaitCompletion = wait;
}

QCoro::Task<QList<EspeakWorker::Voice>> EspeakSynthesizer::engineVoices()
{
    co_await ensureStarted();
    co_return co_await m_worker->voices();
}

QCoro::Task<QStringList> EspeakSynthesizer::languages()
{
    QStringList tags;
    for (const EspeakWorker::Voice& voice : co_await engineVoices())
        tags += voice.languages;
    co_return tags;
}

QCoro::Task<QList<VoiceOption>> EspeakSynthesizer::voices()
{
    QList<VoiceOption> voices;
    for (const EspeakWorker::Voice& voice : co_await engineVoices()) {
        if (!voice.languages.isEmpty())
            voices.append({voice.name, voice.languages.first()});
    }
    co_return voices;
}

QCoro::Task<> EspeakSynthesizer::setRate(double rate)
{
    co_await ensureStarted();
    QFuture<EspeakWorker::Error> request = m_worker->setParameter(EspeakWorker::Parameter::rate, wordsPerMinute(rate));
    QCoro::Task<> checked = check(request);
    co_await std::move(checked);
}

QCoro::Task<> EspeakSynthesizer::setPitch(double pitch)
{
    co_await ensureStarted();
    QFuture<EspeakWorker::Error> request = m_worker->setParameter(EspeakWorker::Parameter::pitch, basePitch(pitch));
    QCoro::Task<> checked = check(request);
    co_await std::move(checked);
}

QCoro::Task<> EspeakSynthesizer::setVolume(double volume)
{
    co_await ensureStarted();
    QFuture<EspeakWorker::Error> request = m_worker->setParameter(EspeakWorker::Parameter::volume, amplitude(volume));
    QCoro::Task<> checked = check(request);
    co_await std::move(checked);
}

QCoro::Task<> EspeakSynthesizer::setLanguage(QString tag)
{
    co_await ensureStarted();
    QFuture<EspeakWorker::Error> request = m_worker->setLanguage(tag);
    QCoro::Task<> checked = check(request);
    co_await std::move(checked);
}

QCoro::Task<> EspeakSynthesizer::setVoice(VoiceOption voice)
{
    co_await ensureStarted();
    QFuture<EspeakWorker::Error> request = m_worker->setVoice(voice.name);
    QCoro::Task<> checked = check(request);
    co_await std::move(checked);
}

QCoro::Task<> EspeakSynthesizer::speak(QString text)
{
    const quint64 id = ++m_lastId;
    co_await ensureStarted();
    if (id <= m_stoppedUpTo)
        co_return;
    if (m_current)
        end(m_current->id);
    m_current.emplace(Utterance{.id = id, .text = UtteranceText(std::move(text))});
    m_current->ended->start();
    QFuture<void> ended = m_current->ended->future();
    activate(id);
    m_worker->synthesize(m_current->text.utf8(), deliveryFor(id));
    if (!m_awaitCompletion)
        co_return;
    co_await ended;
    // Cancelled only when the synthesizer went with the utterance unfinished: nobody is left to
    // hear the end, so the request never returns.
    if (ended.isCanceled())
        co_await std::suspend_always{};
}

// A stopped utterance ends without a callback: its speak request returns and nothing more of it
// is reported.
QCoro::Task<> EspeakSynthesizer::stop()
{
    m_stoppedUpTo = m_lastId;
    if (m_current)
        end(m_current->id);
    co_return;
}

void EspeakSynthesizer::receive(quint64 id, EspeakWorker::Piece piece)
{
    if (!isCurrent(id))
        return;
    if (!piece.samples.isEmpty()) {
        m_output->write(piece.samples);
        m_current->samples += piece.samples.size() / qsizetype(sizeof(qint16));
        if (!m_current->started) {
            m_current->started = true;
            emit started();
            if (!isCurrent(id))
                return;
        }
    }
    queueWords(piece.words);
    if (piece.last) {
        if (piece.error) {
            emit failed(*piece.error);
            end(id);
            return;
        }
        m_current->synthesized = true;
    }
    release();
}

void EspeakSynthesizer::queueWords(const QList<EspeakWorker::Word>& words)
{
    for (const EspeakWorker::Word& word : words) {
        const std::optional<UtteranceText::Span> span = m_current->text.wordAt(word.textPosition, word.length);
        if (!span)
            continue;
        // espeak sometimes ends a sentence with an empty word placed before the last one.
        if (span->start == span->end && span->start < m_current->lastStart)
            continue;
        m_current->lastStart = span->start;
        m_current->words.push_back({word.audioMs, *span});
    }
}

// Reports the words the listener has heard by now, and the end once every sample was played.
void EspeakSynthesizer::release()
{
    if (!m_current)
        return;
    const quint64 id = m_current->id;
    if (const QString failure = m_output->failure(); !failure.isEmpty()) {
        emit failed(failure);
        end(id);
        return;
    }
    const qint64 played = m_output->playedMs();
    const qint64 totalMs = m_current->samples * 1000 / m_sampleRate;
    const bool allPlayed = m_current->synthesized && played >= totalMs;
    while (isCurrent(id) && !m_current->words.empty() && (allPlayed || m_current->words.front().audioMs <= played)) {
        const UtteranceText::Span span = m_current->words.front().span;
        m_current->words.pop_front();
        emit wordProgress(span.start, span.end);
    }
    if (!isCurrent(id))
        return;
    if (allPlayed) {
        emit completed();
        end(id);
        return;
    }
    std::optional<qint64> next;
    if (!m_current->words.empty())
        next = m_current->words.front().audioMs;
    else if (m_current->synthesized)
        next = totalMs;
    if (next)
        m_releaseTimer->start(std::max(*next - played, minimumWaitMs));
}

// The speak request returns in a later turn of the event loop, after the events already emitted
// for its utterance have reached their listeners.
void EspeakSynthesizer::end(quint64 id)
{
    if (!isCurrent(id))
        return;
    const std::shared_ptr<QPromise<void>> ended = m_current->ended;
    m_current.reset();
    activate(0);
    m_releaseTimer->stop();
    m_output->clear();
    // Each utterance has a future of its own: a signal awaited by one speak request after another
    // could resume a request that is already gone.
    ended->finish();
}

} // namespace lirafon
