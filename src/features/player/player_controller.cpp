/*
 * Reads a document aloud through a speech engine, chunk by chunk, and keeps the position,
 * highlight, failure and listening session that go with it. open installs a text and its chunks;
 * play readies the engine, takes the audio focus and starts runQueue, which speaks until the
 * chunks run out while word events move the position. The operations are coroutines that
 * interleave at their waits, so before changing shared state after a wait they test Alive and
 * compare counters copied earlier. m_generation names the loop in charge, m_interruptions counts
 * stops, unloads and opens, and m_pauseRequests counts pauses. Raising m_generation is what makes
 * a running loop end silently.
 */
#include "features/player/player_controller.h"

#include "core/utils/clock.h"
#include "core/utils/formatters.h"
#include "core/utils/guarded_task.h"
#include "core/utils/speech_prosody.h"
#include "core/utils/text_segmenter.h"
#include "data/models/voice_defaults.h"
#include "data/services/preferences_service.h"
#include "data/services/speech_engine.h"
#include "features/player/chapter_list_model.h"
#include "features/player/prepared_speech.h"
#include "features/player/sentence_starts.h"
#include "features/player/sleep_timer.h"
#include "features/player/voice_list_models.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QPromise>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace lirafon {

namespace {

// While words are spoken the position is stored at most this often.
constexpr qint64 positionSaveIntervalMs = 5000;

// Truncates rather than rounds: 1.9 ms gives 1.
qint64 wholeMs(Duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

} // namespace

// Held in a coroutine's frame, it tells after a wait whether the player still exists and is not
// disposed. In a combined condition it must be tested first, because the other operands read the
// player's members.
class PlayerController::Alive
{
public:
    explicit Alive(PlayerController* player) : m_player(player) {}
    // The QPointer is tested before m_disposed is read, since a destroyed player leaves it null.
    explicit operator bool() const { return m_player && !m_player->m_disposed; }

private:
    QPointer<PlayerController> m_player;
};

PlayerController::PlayerController(SpeechEngine& speech, PreferencesService& preferences, AudioFocusService& audioFocus,
                                   Locales locales, SavePosition savePosition, RecordSession recordSession,
                                   Clock& clock, QObject* parent)
    : QObject(parent), m_speech(speech), m_preferences(preferences), m_audioFocus(audioFocus),
      m_locales(std::move(locales)), m_savePosition(std::move(savePosition)), m_recordSession(std::move(recordSession)),
      m_clock(clock), m_sleepTimer(std::make_unique<SleepTimer>(clock, [this] { onSleepElapsed(); })),
      m_chapterModel(std::make_unique<ChapterListModel>()), m_voiceModel(std::make_unique<VoiceListModel>()),
      m_languageModel(std::make_unique<LanguageListModel>()), m_settings(preferences.readSpeechSettings()),
      m_saveTimer(clock.createTimer())
{
    // Every change of the sleep timer is a change of the player for its listeners.
    connect(m_sleepTimer.get(), &SleepTimer::changed, this, [this] {
        if (!m_disposed)
            emit changed();
    });
    // The connection is kept so that dispose and the destructor can cut it by itself.
    m_focusEvents = connect(&m_audioFocus, &AudioFocusService::event, this,
                            [this](AudioFocusEvent event) { onAudioFocusEvent(event); });
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer.get(), &ClockTimer::timeout, this, [this] { callGuarded([this] { flushPosition(); }); });
}

// m_disposed is set before the members go, so that a sleep timer signal or an Alive test met
// during destruction finds the player finished.
PlayerController::~PlayerController()
{
    // Without a release nothing is stored: the callbacks' owners may be gone already.
    m_disposed = true;
    disconnect(m_engineEvents);
    disconnect(m_focusEvents);
}

// ---- Loading and moving

QCoro::Task<> PlayerController::open(DocumentContent content)
{
    const Alive alive(this);
    // Makes an open still waiting stale; when two overlap, only the later one installs its text.
    const quint64 number = m_opens.begin();
    // A seek still waiting carries an offset into the old text and must not be applied to the new
    // one.
    m_seeks.invalidate();
    ++m_interruptions;
    QCoro::Task<> halting = halt();
    co_await std::move(halting);
    if (!alive || !m_opens.isCurrent(number))
        co_return;
    // Both calls read m_content and m_position, so they must run before the new document replaces
    // them; otherwise the old place and session would be recorded under the new id.
    flushPosition();
    closeSession();
    m_content = std::move(content);
    // Without this the first word of the new document could be taken for a chapter change and
    // reach the sleep timer.
    m_lastChapterPosition.reset();
    // The old text's chunks go at once and the new position is taken: until the new text is
    // ready nothing speaks, seeks, or stores the old place under the new document.
    m_chunks.clear();
    m_sentenceStarts.clear();
    m_hasReadingPosition = true;
    moveTo(m_content->position.charOffset);
    emit contentChanged();

    const QString text = m_content->text;
    QFuture<PreparedSpeech> preparing = PreparedSpeech::of(text);
    // The text is prepared during this wait. Another open or an unload meanwhile makes the number
    // stale, and the result is dropped.
    const PreparedSpeech prepared = co_await preparing;
    if (!alive || !m_opens.isCurrent(number))
        co_return;
    m_chunks = prepared.chunks;
    m_sentenceStarts = prepared.sentenceStarts;
    clearHighlight();
    m_failure.reset();
    setStatus(PlaybackStatus::idle);
    // The first move had no chunks to look in and left the chunk index at 0; now the same offset
    // finds its real chunk.
    moveTo(m_content->position.charOffset);
    m_chapterModel->setChapters(m_content->chapters);
    notify();
    requestVoices();
}

// Sets the chunk index, the offset in the chunk and the position together, as they must describe
// one place. The offset is held between 0 and the last character: in a text of 100 characters 250
// becomes 99, and in an empty text the result is 0.
void PlayerController::moveTo(qint64 offset)
{
    const qint64 o = std::clamp<qint64>(offset, 0, std::max<qint64>(textLength() - 1, 0));
    m_chunkIndex = chunkIndexFor(o);
    // Outside every chunk the value lies before or beyond the chunk's text; the loop clamps it.
    m_offsetInChunk = m_chunks.isEmpty() ? 0 : o - m_chunks[m_chunkIndex].offset;
    m_position = o;
    m_utteranceBase = o;
}

qsizetype PlayerController::chunkIndexFor(qint64 offset) const
{
    // Needs chunks in ascending offset order. With chunks at 0, 200 and 450, offset 300 finds the
    // chunk at 450 and the result is one before it, index 1. An offset before the first chunk, or
    // an empty list, gives 0.
    const auto after = std::upper_bound(m_chunks.cbegin(), m_chunks.cend(), offset,
                                        [](qint64 o, const SpeechChunk& chunk) { return o < chunk.offset; });
    return after == m_chunks.cbegin() ? 0 : std::distance(m_chunks.cbegin(), after) - 1;
}

// The pair of -1 makes highlightRange return nothing and keeps pause from taking an old word as
// its resume point.
void PlayerController::clearHighlight()
{
    m_spokenStart = -1;
    m_spokenEnd = -1;
}

QCoro::Task<> PlayerController::halt()
{
    // Raised before the engine is told to stop, so that the loop already counts as stale when its
    // speak returns. Otherwise it would take the stop for its own end and set the paused status.
    // Status, position and session are left to the caller.
    ++m_generation;
    QCoro::Task<> stopping = m_speech.stop();
    co_await std::move(stopping);
}

QCoro::Task<> PlayerController::seekTo(qint64 offset)
{
    if (m_chunks.isEmpty())
        co_return;
    const Alive alive(this);
    // Of several seeks in quick succession only the last one moves the reading.
    const quint64 number = m_seeks.begin();
    const quint64 interruptions = m_interruptions;
    const quint64 pauses = m_pauseRequests;
    const qint64 o = std::clamp<qint64>(offset, 0, std::max<qint64>(textLength() - 1, 0));
    // halt leaves the status alone, so a second seek made during the first one's wait still sees
    // playing and carries the reading on.
    const bool wasPlaying = m_status == PlaybackStatus::playing;
    QCoro::Task<> halting = halt();
    co_await std::move(halting);
    // A newer seek, a stop, an unload or an open took over meanwhile.
    if (!alive || !m_seeks.isCurrent(number) || interruptions != m_interruptions)
        co_return;
    // A pause asked for during the wait wins: the seek moves but does not play on.
    const bool playOn = wasPlaying && pauses == m_pauseRequests;
    moveTo(o);
    clearHighlight();
    m_hasReadingPosition = true;
    // An idle player stays idle after a move. A completed or failed one becomes paused, as there
    // is now a place to resume from.
    if (playOn)
        setStatus(PlaybackStatus::preparing);
    else if (m_status != PlaybackStatus::idle)
        setStatus(PlaybackStatus::paused);
    notify();
    if (playOn)
        startLoop();
}

// ---- Playing

QCoro::Task<> PlayerController::play()
{
    // Also refuses while an open is still preparing its text, since the chunks are empty then.
    if (m_status == PlaybackStatus::playing || m_status == PlaybackStatus::preparing || !m_content ||
        m_chunks.isEmpty())
        co_return;
    const Alive alive(this);
    const quint64 interruptions = m_interruptions;
    m_failure.reset();
    // Set before the first wait, so that a second play arriving meanwhile returns at the check
    // above.
    setStatus(PlaybackStatus::preparing);
    m_hasReadingPosition = true;
    notify();
    try {
        QCoro::Task<> readying = ensureEngineReady();
        co_await std::move(readying);
    } catch (const AppFailure& failure) {
        // After a stop, unload or open the failure belongs to a request nobody waits for, and
        // showing it would overwrite the newer status.
        if (alive && interruptions == m_interruptions)
            reportFailure(failure);
        co_return;
    }
    // A stop, unload, open or release while preparing: nothing starts speaking after it.
    if (!alive || interruptions != m_interruptions)
        co_return;
    // The focus is asked for only once the engine is ready and the play is still wanted. A refusal
    // leaves the player paused at its place.
    if (!m_audioFocus.activate()) {
        setStatus(PlaybackStatus::paused);
        notify();
        co_return;
    }
    if (m_chunkIndex >= m_chunks.size()) {
        // After a completed reading, a play starts again at the beginning.
        m_chunkIndex = 0;
        m_offsetInChunk = 0;
        m_position = 0;
    }
    // The loop runs as a request of its own, so play ends when speaking begins, not when the
    // reading ends.
    startLoop();
}

void PlayerController::startLoop()
{
    request([this] { return runQueue(); });
}

QCoro::Task<> PlayerController::runQueue()
{
    const Alive alive(this);
    // Takes over the reading: a loop started earlier sees a different number after its next wait
    // and ends.
    const quint64 generation = ++m_generation;
    setStatus(PlaybackStatus::playing);
    startSession();
    notify();
    for (;;) {
        if (m_chunkIndex >= m_chunks.size()) {
            setStatus(PlaybackStatus::completed);
            // The position must be at the end before the next two calls, which store it and count
            // the session's words up to it.
            m_position = textLength();
            flushPosition();
            closeSession();
            notify();
            co_return;
        }
        // A copy, because m_chunks can be replaced or cleared while the chunk is being spoken.
        const SpeechChunk chunk = m_chunks[m_chunkIndex];
        // moveTo can leave an offset outside the chunk. For a chunk of 20 characters, 30 becomes
        // 20 and -5 becomes 0.
        const qsizetype start = std::clamp<qint64>(m_offsetInChunk, 0, chunk.text.size());
        bool spoken = false;
        try {
            QCoro::Task<bool> speaking = speakChunk(chunk, start, generation);
            spoken = co_await std::move(speaking);
        } catch (const AppFailure& failure) {
            // Only the current loop reports; a stale one ends silently.
            if (alive && m_generation == generation)
                reportFailure(failure);
            co_return;
        }
        if (!alive || m_generation != generation)
            co_return;
        // Still the loop in charge but not spoken to the end: either the engine reported so, or
        // speakChunk stopped after one sentence.
        if (!spoken) {
            setStatus(PlaybackStatus::paused);
            notify();
            co_return;
        }
        // The index is still valid here: open, unload and seekTo raise the generation before they
        // touch the chunks or the index, and that was just compared.
        ++m_chunkIndex;
        m_offsetInChunk = 0;
        m_position = m_chunkIndex < m_chunks.size() ? m_chunks[m_chunkIndex].offset : textLength();
        clearHighlight();
        notify();
    }
}

// Speaks the chunk from start and returns true when its end was reached, false when the loop
// should not go on. The chunk comes by value so that it lives in the coroutine's frame across the
// waits.
QCoro::Task<bool> PlayerController::speakChunk(SpeechChunk chunk, qsizetype start, quint64 generation)
{
    const Alive alive(this);
    // Word events are mapped back by adding their indexes to the base, so the prepared text has to
    // keep each character at the index it had in the chunk.
    const QString text = SpeechProsody::forEngine(QStringView(chunk.text).mid(start));
    const qint64 base = chunk.offset + start;
    if (m_settings.sentencePause <= Duration::zero() && !m_settings.sentenceBySentence) {
        // The rest of the chunk is one utterance.
        QCoro::Task<bool> speaking = speakUtterance(text, base, generation);
        const bool spoken = co_await std::move(speaking);
        co_return spoken;
    }
    const QList<SpeechUnit> units = SpeechProsody::units(text, base);
    for (qsizetype i = 0; i < units.size(); ++i) {
        QCoro::Task<bool> speaking = speakUtterance(units[i].text, units[i].offset, generation);
        const bool spoken = co_await std::move(speaking);
        if (!alive || !spoken || m_generation != generation)
            co_return false;
        // After a chunk's last unit the loop goes on into the next chunk at once.
        if (i == units.size() - 1)
            co_return true;
        const SpeechUnit& next = units[i + 1];
        // The resume place moves on before the sentence stop below. With the chunk at 400 and the
        // next unit at 460 the offset in the chunk becomes 60, and the next play starts there.
        m_offsetInChunk = next.offset - chunk.offset;
        m_position = next.offset;
        if (!m_disposed)
            emit positionChanged();
        if (m_settings.sentenceBySentence) {
            // The next play starts at the next unit; nothing is stored, the session stays open.
            setStatus(PlaybackStatus::paused);
            clearHighlight();
            notify();
            co_return false;
        }
        // The unit's weight scales the chosen pause: a weight of 1.5 with a pause of 400 ms gives
        // 600 ms, and a weight of 0 goes on without a wait.
        const qint64 pauseMs = std::llround(units[i].pauseWeight * double(wholeMs(m_settings.sentencePause)));
        if (pauseMs > 0) {
            QCoro::Task<> pausing = m_clock.sleepFor(pauseMs);
            co_await std::move(pausing);
            // A pause or seek during the silence has no utterance to cut short; it is noticed here
            // by the changed generation.
            if (!alive || m_generation != generation)
                co_return false;
        }
    }
    // Reached only when the text gave no units; the chunk then counts as spoken and the loop moves
    // on.
    co_return true;
}

// Speaks one text and records, for as long as that lasts, which loop waits for it and where the
// text starts in the document. onWordProgress needs both to accept and place a word.
QCoro::Task<bool> PlayerController::speakUtterance(QString text, qint64 base, quint64 generation)
{
    const Alive alive(this);
    m_utteranceBase = base;
    m_speakingLoop = generation;
    bool spoken = false;
    try {
        QCoro::Task<bool> speaking = m_speech.speak(text);
        spoken = co_await std::move(speaking);
    } catch (...) {
        // Cleared only when the mark is still this loop's own; a newer loop may have set its mark
        // during the wait, and its words would then be ignored.
        if (alive && m_speakingLoop == generation)
            m_speakingLoop.reset();
        throw;
    }
    if (alive && m_speakingLoop == generation)
        m_speakingLoop.reset();
    co_return spoken;
}

QCoro::Task<> PlayerController::pause()
{
    // Counted even when nothing is playing, so that a seek or a settings change in the middle of
    // its wait learns of the pause and does not play on.
    ++m_pauseRequests;
    if (m_status != PlaybackStatus::playing)
        co_return;
    const Alive alive(this);
    if (m_chunkIndex < m_chunks.size()) {
        // Speaking resumes at the start of the word being spoken, when it lies in this chunk.
        const SpeechChunk& chunk = m_chunks[m_chunkIndex];
        // With the chunk at 200 and the word at 236, the next play starts 36 characters into the
        // chunk. Without a reported word m_spokenStart is -1, the test fails, and the offset stays
        // at the last start set.
        if (chunk.offset <= m_spokenStart && m_spokenStart < chunk.offset + chunk.text.size())
            m_offsetInChunk = m_spokenStart - chunk.offset;
    }
    // Done here instead of through halt, because the number is needed after the wait to tell
    // whether another loop has taken over.
    const quint64 generation = ++m_generation;
    QCoro::Task<> stopping = m_speech.stop();
    co_await std::move(stopping);
    // A seek that played on during the wait owns the reading now.
    if (!alive || m_generation != generation)
        co_return;
    setStatus(PlaybackStatus::paused);
    flushPosition();
    closeSession();
    notify();
}

QCoro::Task<> PlayerController::togglePlayPause()
{
    // While the player is preparing this goes to play, which returns at once, so a toggle has no
    // effect then.
    if (m_status == PlaybackStatus::playing) {
        QCoro::Task<> pausing = pause();
        co_await std::move(pausing);
    } else {
        QCoro::Task<> playing = play();
        co_await std::move(playing);
    }
}

QCoro::Task<> PlayerController::stop()
{
    const Alive alive(this);
    // Makes a play that is still preparing give up instead of speaking after the stop.
    ++m_interruptions;
    QCoro::Task<> halting = halt();
    co_await std::move(halting);
    if (!alive)
        co_return;
    // The position and the session are recorded from m_position, so both calls come before it is
    // set to 0.
    flushPosition();
    closeSession();
    m_sleepTimer->cancel();
    m_audioFocus.release();
    m_chunkIndex = 0;
    m_offsetInChunk = 0;
    m_utteranceBase = 0;
    m_position = 0;
    clearHighlight();
    setStatus(PlaybackStatus::idle);
    // The place reached is stored: the 0 in memory must not overwrite it.
    m_hasReadingPosition = false;
    notify();
}

QCoro::Task<> PlayerController::restart()
{
    const Alive alive(this);
    QCoro::Task<> halting = halt();
    co_await std::move(halting);
    if (!alive)
        co_return;
    m_chunkIndex = 0;
    m_offsetInChunk = 0;
    m_position = 0;
    clearHighlight();
    // play returns at once for a playing or preparing player, so the status has to leave those
    // before it is called.
    setStatus(PlaybackStatus::idle);
    notify();
    QCoro::Task<> playing = play();
    co_await std::move(playing);
}

QCoro::Task<> PlayerController::unload()
{
    const Alive alive(this);
    ++m_interruptions;
    // An open still preparing its text would otherwise install its chunks after the unload.
    m_opens.invalidate();
    m_seeks.invalidate();
    QCoro::Task<> halting = halt();
    co_await std::move(halting);
    if (!alive)
        co_return;
    // Unlike stop, an unload stores no position: the pending save is dropped.
    m_saveTimer->stop();
    // The open session is forgotten without being recorded.
    m_sessionStartedAt.reset();
    m_content.reset();
    m_chunks.clear();
    m_sentenceStarts.clear();
    m_chunkIndex = 0;
    m_offsetInChunk = 0;
    m_position = 0;
    clearHighlight();
    m_failure.reset();
    setStatus(PlaybackStatus::idle);
    m_chapterModel->setChapters({});
    emit contentChanged();
    notify();
}

// ---- The engine

QCoro::Task<> PlayerController::ensureEngineReady()
{
    const Alive alive(this);
    QFuture<void> start;
    // Requests made while the engine starts, or after it has started, wait on the same future, so
    // the engine is not started twice.
    if (m_engineStart) {
        start = *m_engineStart;
    } else {
        auto started = std::make_shared<QPromise<void>>();
        started->start();
        start = started->future();
        // Shared by every later request until it fails.
        m_engineStart = start;
        // Not awaited: the outcome arrives through the future. m_engineStart is assigned before
        // this call because startEngine can fail before its first wait, and its reset must come
        // after the assignment to count.
        QCoro::Task<> starting = startEngine(started);
    }
    // A failed start is thrown here, to the requests that share the future.
    co_await start;
    if (!alive)
        co_return;
    // Must precede the apply, so that the engine receives the chosen language and voice.
    chooseDefaultVoice();
    QCoro::Task<> applying = applySettingsInTurn();
    co_await std::move(applying);
}

// Initialises the engine if needed and reports through the promise, whose shared ownership keeps
// it alive in this frame. Failures are not thrown from here.
QCoro::Task<> PlayerController::startEngine(std::shared_ptr<QPromise<void>> started)
{
    const Alive alive(this);
    try {
        if (!m_speech.isReady()) {
            QCoro::Task<> initialising = m_speech.initialise();
            co_await std::move(initialising);
        }
        // Connected once; a later start finds the connection in place, and a second one would
        // handle each event twice.
        if (alive && !m_engineEvents) {
            m_engineEvents = connect(&m_speech.events(), &TtsEventStream::event, this,
                                     [this](const TtsEvent& event) { callGuarded([&] { onEngineEvent(event); }); });
        }
    } catch (...) {
        // The next request tries again from the start.
        if (alive)
            m_engineStart.reset();
        started->setException(std::current_exception());
    }
    // Runs on success and on failure alike, as waiting requests would otherwise never go on. The
    // reset above comes first, so a request that retries after the failure starts afresh.
    started->finish();
}

// The engine ends with the settings in force: each apply waits for the one before and then
// applies the settings current at that moment.
QCoro::Task<> PlayerController::applySettingsInTurn()
{
    const Alive alive(this);
    // The end of the queue is read and replaced without a wait in between, so two applies cannot
    // line up behind the same one.
    QFuture<void> previous = m_lastApply;
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    m_lastApply = done->future();
    // Finishes the promise however the coroutine ends, by return or by exception. It passes no
    // exception on, so a failed apply does not keep the next one from running.
    struct Finish
    {
        std::shared_ptr<QPromise<void>> promise;
        ~Finish() { promise->finish(); }
    } finish{done};
    co_await previous;
    if (!alive)
        co_return;
    // Read only after the wait: when two changes queue up behind a running apply, both of them
    // apply the later settings.
    const SpeechSettings settings = m_settings;
    QCoro::Task<> applying = m_speech.applySettings(settings);
    co_await std::move(applying);
}

void PlayerController::onEngineEvent(const TtsEvent& event)
{
    if (m_disposed)
        return;
    if (const auto* progress = std::get_if<TtsProgress>(&event)) {
        onWordProgress(*progress);
    } else if (const auto* failed = std::get_if<TtsFailed>(&event)) {
        // The engine's message travels only as the cause; the failure itself has the kind
        // speechFailed.
        const std::exception_ptr cause = std::make_exception_ptr(std::runtime_error(failed->message.toStdString()));
        reportFailure(AppFailure::of(FailureKind::speechFailed, cause));
    }
    // Started, completed and cancelled: the end of an utterance reaches the loop through speak.
}

void PlayerController::onWordProgress(const TtsProgress& progress)
{
    // Only the utterance the current loop waits for moves the reading; a late word of a stopped
    // one changes nothing.
    if (!m_speakingLoop || *m_speakingLoop != m_generation)
        return;
    const bool firstWord = !m_reportedWordProgress;
    m_reportedWordProgress = true;
    // The engine counts from the start of the utterance. With a base of 500, a word at 12 to 17 is
    // highlighted at 512 to 517 and the position becomes 512.
    m_spokenStart = m_utteranceBase + progress.start;
    m_spokenEnd = m_utteranceBase + progress.end;
    m_position = std::clamp<qint64>(m_spokenStart, 0, textLength());
    m_hasReadingPosition = true;
    schedulePositionSave();
    noticeChapterChange();
    // The chapter step may have called the sleep timer, so disposal is tested again before any
    // signal goes out.
    if (m_disposed)
        return;
    emit spokenRangeChanged();
    emit positionChanged();
    // The following words send just the two narrower signals, which spares the listeners of
    // changed an update per word.
    if (firstWord)
        emit changed();
}

void PlayerController::reportFailure(AppFailure failure)
{
    m_failure = std::move(failure);
    // Goes up with each report, so two identical failures in a row can still be told apart.
    ++m_failureSerial;
    setStatus(PlaybackStatus::failed);
    notify();
}

// ---- Position, sessions and chapters

void PlayerController::flushPosition()
{
    // The store made now covers the one that was pending.
    m_saveTimer->stop();
    // After a stop the position in memory is 0 and m_hasReadingPosition is false, which protects
    // the stored place until a play, seek, open or spoken word sets it again.
    if (!m_content || !m_hasReadingPosition)
        return;
    const std::optional<Chapter> chapter = currentChapter();
    m_savePosition(m_content->document.id, ReadingPosition{m_position, chapter ? chapter->position : 0, m_clock.now()});
}

// Starting the timer anew for each word would put the store off for as long as words keep coming.
void PlayerController::schedulePositionSave()
{
    // Never re-armed while pending: the position current when it expires is stored.
    if (!m_saveTimer->isActive())
        m_saveTimer->start(positionSaveIntervalMs);
}

void PlayerController::startSession()
{
    // A seek that plays on leaves the session open, and the new loop continues it.
    if (m_sessionStartedAt)
        return;
    m_sessionStartedAt = m_clock.now();
    m_sessionStartMs = m_clock.monotonicMs();
    m_sessionStartOffset = m_position;
}

void PlayerController::closeSession()
{
    // Emptied as it is read, so a second close records nothing.
    const std::optional<QDateTime> startedAt = std::exchange(m_sessionStartedAt, std::nullopt);
    if (!startedAt || !m_content)
        return;
    const qint64 length = textLength();
    const qint64 start = std::clamp<qint64>(m_sessionStartOffset, 0, length);
    // Never before the start: a session begun at 1000 and closed at 400 after a seek back gets the
    // end 1000 and counts 0 words.
    const qint64 end = std::clamp<qint64>(m_position, start, length);
    const qint64 words = TextSegmenter::countWords(QStringView(m_content->text).mid(start, end - start));
    // Measured on the monotonic clock, so that a change of the wall clock does not stretch it.
    const QDateTime endedAt = startedAt->addMSecs(m_clock.monotonicMs() - m_sessionStartMs);
    m_recordSession(SessionRecord{m_content->document.id, *startedAt, endedAt, words, true});
}

// Called for spoken words only, so a seek into another chapter reaches the sleep timer with the
// first word spoken there. The first chapter seen after an open is just remembered.
void PlayerController::noticeChapterChange()
{
    const std::optional<Chapter> chapter = currentChapter();
    if (!chapter)
        return;
    const std::optional<qint64> last = std::exchange(m_lastChapterPosition, chapter->position);
    if (last && *last != chapter->position)
        m_sleepTimer->onChapterChanged();
}

// ---- Chapter and sentence steps

QCoro::Task<> PlayerController::goToChapter(int index)
{
    // An index out of range does nothing; the two chapter skips rely on this at the first and last
    // chapter.
    if (!m_content || index < 0 || index >= m_content->chapters.size())
        co_return;
    QCoro::Task<> seeking = seekTo(m_content->chapters[index].startOffset);
    co_await std::move(seeking);
}

QCoro::Task<> PlayerController::skipToNextChapter()
{
    const std::optional<Chapter> chapter = currentChapter();
    if (!chapter)
        co_return;
    QCoro::Task<> going = goToChapter(int(chapter->position) + 1);
    co_await std::move(going);
}

QCoro::Task<> PlayerController::skipToPreviousChapter()
{
    const std::optional<Chapter> chapter = currentChapter();
    if (!chapter)
        co_return;
    // A quarter of the chapter, at most 400 characters. In a chapter of 1000 the threshold is 250:
    // from 300 characters in, the skip returns to the chapter's start, from 100 in it goes to the
    // previous chapter. For a chapter of 4000 it is 400.
    const qint64 threshold = std::min<qint64>((chapter->endOffset - chapter->startOffset) / 4, 400);
    const qint64 target = m_position - chapter->startOffset > threshold ? chapter->position : chapter->position - 1;
    QCoro::Task<> going = goToChapter(int(target));
    co_await std::move(going);
}

QCoro::Task<> PlayerController::skipToNextSentence()
{
    // seekTo holds the result within the text, so a target equal to the length lands on the last
    // character.
    QCoro::Task<> seeking = seekTo(SentenceStarts::next(m_sentenceStarts, m_position, textLength()));
    co_await std::move(seeking);
}

QCoro::Task<> PlayerController::skipToPreviousSentence()
{
    QCoro::Task<> seeking = seekTo(SentenceStarts::previous(m_sentenceStarts, m_position));
    co_await std::move(seeking);
}

// ---- Voices and settings

QCoro::Task<> PlayerController::loadVoices()
{
    const Alive alive(this);
    try {
        QCoro::Task<> readying = ensureEngineReady();
        co_await std::move(readying);
    } catch (const AppFailure&) {
        // The next play tries again.
        co_return;
    }
    // With the engine ready, notify fills the voice and language models.
    if (alive)
        notify();
}

void PlayerController::chooseDefaultVoice()
{
    // A language already set is kept, and with it the voice setting, even an empty one.
    if (m_settings.languageCode)
        return;
    const std::optional<LanguageOption> language =
        VoiceDefaults::languageFor(m_speech.languages(), preferredLanguageTags());
    if (!language)
        return;
    const std::optional<VoiceOption> voice = VoiceDefaults::voiceFor(m_speech.voicesFor(language->code));
    // In memory only: the choice is neither stored nor notified by itself.
    m_settings = m_settings.copyWith(
        {.languageCode = language->code, .voiceName = voice ? std::optional(voice->name) : std::nullopt});
}

// The tags in order of preference: the stored language first, then the locales supplied to the
// player, written with hyphens, so that fr_CA becomes fr-CA. The supplier may be empty and is then
// skipped.
QStringList PlayerController::preferredLanguageTags() const
{
    QStringList tags;
    if (const std::optional<QString> language = m_preferences.readLanguage())
        tags.append(*language);
    if (m_locales) {
        for (QString locale : m_locales())
            tags.append(locale.replace(u'_', u'-'));
    }
    return tags;
}

QCoro::Task<> PlayerController::updateSettings(SpeechSettings settings)
{
    const Alive alive(this);
    m_settings = settings;
    notify();
    // Not awaited by the player: a failed write leaves the settings in force.
    callGuarded([&] { m_preferences.writeSpeechSettings(settings); });
    // Nothing to apply yet: ensureEngineReady applies the settings in force once the engine has
    // started.
    if (!m_speech.isReady())
        co_return;
    const bool wasPlaying = m_status == PlaybackStatus::playing;
    // Playing stops for the apply and resumes below. The pause closes the session, so the play
    // that follows opens a new one.
    if (wasPlaying) {
        QCoro::Task<> pausing = pause();
        co_await std::move(pausing);
        if (!alive)
            co_return;
    }
    // Copied after the pause above, which raises the counter itself; copied earlier, the
    // comparison below would always find a pause and never play on.
    const quint64 pauses = m_pauseRequests;
    const quint64 interruptions = m_interruptions;
    try {
        QCoro::Task<> applying = applySettingsInTurn();
        co_await std::move(applying);
    } catch (const AppFailure& failure) {
        if (alive)
            reportFailure(failure);
        co_return;
    }
    // A pause (the user's, the sleep timer's, the audio focus'), a stop or another document
    // during the apply keeps the player where it is.
    if (!alive || !wasPlaying || pauses != m_pauseRequests || interruptions != m_interruptions)
        co_return;
    QCoro::Task<> playing = play();
    co_await std::move(playing);
}

// ---- Audio focus, sleep timer, release

void PlayerController::onAudioFocusEvent(AudioFocusEvent event)
{
    request([this, event] { return reactToFocus(event); });
}

QCoro::Task<> PlayerController::reactToFocus(AudioFocusEvent event)
{
    switch (event) {
    case AudioFocusEvent::pause: {
        // Read before pause changes the status. Only a reading that was under way is resumed when
        // the focus returns.
        m_resumeAfterFocus = m_status == PlaybackStatus::playing;
        QCoro::Task<> pausing = pause();
        co_await std::move(pausing);
        break;
    }
    case AudioFocusEvent::resume:
        if (m_resumeAfterFocus) {
            m_resumeAfterFocus = false;
            QCoro::Task<> playing = play();
            co_await std::move(playing);
        }
        break;
    case AudioFocusEvent::becameNoisy: {
        // Unlike a focus pause, this one is not undone by a later resume event.
        m_resumeAfterFocus = false;
        QCoro::Task<> pausing = pause();
        co_await std::move(pausing);
        break;
    }
    }
}

void PlayerController::onSleepElapsed()
{
    requestPause();
}

void PlayerController::dispose()
{
    if (m_disposed)
        return;
    // Set first: coroutines still waiting find Alive false and end, and notify sends nothing while
    // the rest is taken down.
    m_disposed = true;
    ++m_generation;
    ++m_interruptions;
    m_opens.invalidate();
    // Shared by the normal and the failing path, so that timers, connections and speech are
    // stopped even when storing throws.
    const auto release = [this] {
        m_saveTimer->stop();
        disconnect(m_sleepTimer.get(), nullptr, this, nullptr);
        m_sleepTimer->dispose();
        disconnect(m_focusEvents);
        disconnect(m_engineEvents);
        // Not awaited.
        QCoro::Task<> stopping = m_speech.stop();
        blockSignals(true);
    };
    try {
        // The last position and session are recorded while the content is still held; the
        // callbacks that receive them must therefore still be usable when dispose is called.
        flushPosition();
        closeSession();
    } catch (...) {
        release();
        throw;
    }
    release();
}

// ---- Intents

void PlayerController::request(std::function<QCoro::Task<>()> operation)
{
    // The operations passed in are plain lambdas that return a member coroutine's task, and the
    // coroutine copies its arguments. Their captures are needed only during that call; a lambda
    // that waited itself would need them for its whole run.
    startIntent(this, [operation = std::move(operation)](Intent) { return operation(); });
}

void PlayerController::requestPlay()
{
    request([this] { return play(); });
}

void PlayerController::requestPause()
{
    request([this] { return pause(); });
}

void PlayerController::requestTogglePlayPause()
{
    request([this] { return togglePlayPause(); });
}

void PlayerController::requestStop()
{
    request([this] { return stop(); });
}

void PlayerController::requestRestart()
{
    request([this] { return restart(); });
}

void PlayerController::requestSeek(qint64 offset)
{
    request([this, offset] { return seekTo(offset); });
}

void PlayerController::requestChapter(int index)
{
    request([this, index] { return goToChapter(index); });
}

void PlayerController::requestNextChapter()
{
    request([this] { return skipToNextChapter(); });
}

void PlayerController::requestPreviousChapter()
{
    request([this] { return skipToPreviousChapter(); });
}

void PlayerController::requestNextSentence()
{
    request([this] { return skipToNextSentence(); });
}

void PlayerController::requestPreviousSentence()
{
    request([this] { return skipToPreviousSentence(); });
}

void PlayerController::requestVoices()
{
    request([this] { return loadVoices(); });
}

void PlayerController::requestSettings(const QVariantMap& changes)
{
    SpeechSettings::Changes wanted;
    // Only the keys present are taken over, and the other settings keep their current values. A
    // value that cannot be converted arrives as 0 or false.
    if (changes.contains(u"rate"_qs))
        wanted.rate = changes.value(u"rate"_qs).toDouble();
    if (changes.contains(u"pitch"_qs))
        wanted.pitch = changes.value(u"pitch"_qs).toDouble();
    if (changes.contains(u"volume"_qs))
        wanted.volume = changes.value(u"volume"_qs).toDouble();
    if (changes.contains(u"sentencePauseMs"_qs))
        wanted.sentencePause = std::chrono::milliseconds(changes.value(u"sentencePauseMs"_qs).toLongLong());
    if (changes.contains(u"sentenceBySentence"_qs))
        wanted.sentenceBySentence = changes.value(u"sentenceBySentence"_qs).toBool();
    // An empty language code is ignored, whereas an empty voice name below clears the voice.
    if (const QString code = changes.value(u"languageCode"_qs).toString(); !code.isEmpty())
        wanted.languageCode = code;
    if (changes.contains(u"voiceName"_qs)) {
        const QString name = changes.value(u"voiceName"_qs).toString();
        if (name.isEmpty())
            wanted.clearVoice = true;
        else
            wanted.voiceName = name;
    }
    const SpeechSettings settings = m_settings.copyWith(wanted);
    request([this, settings] { return updateSettings(settings); });
}

// ---- State

void PlayerController::notify()
{
    if (m_disposed)
        return;
    // The models are brought up to date before the signals, so that listeners reading them in
    // response find the current lists.
    refreshVoiceLists();
    emit changed();
    emit positionChanged();
    emit spokenRangeChanged();
}

// The engine lists its languages once it is ready; the voices follow the chosen language. Both
// lists are long, so they are synced only when one of the two changed.
void PlayerController::refreshVoiceLists()
{
    const bool ready = m_speech.isReady();
    if (ready == m_listedReady && m_settings.languageCode == m_listedLanguage)
        return;
    m_listedReady = ready;
    m_listedLanguage = m_settings.languageCode;
    m_voiceModel->setVoices(availableVoices());
    m_languageModel->setLanguages(languages());
}

std::optional<std::pair<qint64, qint64>> PlayerController::highlightRange() const
{
    // An unset or empty range counts as no highlight.
    if (0 <= m_spokenStart && m_spokenStart < m_spokenEnd)
        return std::pair{m_spokenStart, m_spokenEnd};
    return std::nullopt;
}

std::optional<Chapter> PlayerController::currentChapter() const
{
    return m_content ? m_content->chapterAt(m_position) : std::nullopt;
}

double PlayerController::progress() const
{
    const qint64 length = textLength();
    // Position 250 of 1000 gives 0.25; without a document or with an empty text the result is 0.
    return length > 0 ? std::clamp(double(m_position) / double(length), 0.0, 1.0) : 0.0;
}

Duration PlayerController::estimatedTotal() const
{
    return Formatters::estimatedSpeechTime(m_content ? m_content->document.wordCount : 0, m_settings.rate);
}

Duration PlayerController::estimatedRemaining() const
{
    if (!m_content || m_content->document.wordCount == 0)
        return Duration::zero();
    // The words left are taken in proportion to the characters left: 2000 words at progress 0.25
    // leave 1500.
    const qint64 words = std::llround(double(m_content->document.wordCount) * (1.0 - progress()));
    return Formatters::estimatedSpeechTime(words, m_settings.rate);
}

bool PlayerController::hasChapters() const
{
    // A single chapter counts as none, as there is nothing to step between.
    return m_content && m_content->chapters.size() >= 2;
}

bool PlayerController::hasWordProgress() const
{
    return m_speech.hasWordProgress();
}

QList<VoiceOption> PlayerController::availableVoices() const
{
    return m_speech.voicesFor(m_settings.languageCode);
}

QList<LanguageOption> PlayerController::languages() const
{
    return m_speech.languages();
}

QString PlayerController::documentId() const
{
    return m_content ? m_content->document.id : QString();
}

QString PlayerController::title() const
{
    return m_content ? m_content->document.title : QString();
}

QString PlayerController::author() const
{
    return m_content ? m_content->document.author.value_or(QString()) : QString();
}

QString PlayerController::text() const
{
    return m_content ? m_content->text : QString();
}

qint64 PlayerController::textLength() const
{
    return m_content ? m_content->text.size() : 0;
}

QString PlayerController::documentFormat() const
{
    return m_content ? enumName(m_content->document.format) : QString();
}

FailureValue PlayerController::failureValue() const
{
    return m_failure ? FailureValue(*m_failure) : FailureValue();
}

qint64 PlayerController::estimatedTotalMs() const
{
    return wholeMs(estimatedTotal());
}

qint64 PlayerController::estimatedRemainingMs() const
{
    return wholeMs(estimatedRemaining());
}

qint64 PlayerController::sentencePauseMs() const
{
    return wholeMs(m_settings.sentencePause);
}

int PlayerController::currentChapterIndex() const
{
    const std::optional<Chapter> chapter = currentChapter();
    // -1 stands for a place without a chapter or no document.
    return chapter ? int(chapter->position) : -1;
}

QString PlayerController::currentChapterTitle() const
{
    const std::optional<Chapter> chapter = currentChapter();
    return chapter ? chapter->title : QString();
}

} // namespace lirafon
