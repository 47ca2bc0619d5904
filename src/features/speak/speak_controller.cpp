/*
 * Runs the speak screen's practice: it records a take, has it analysed and stored, and plays or
 * deletes kept ones. User actions start intents whose steps wait for the repository. The stage
 * moves from idle to recording, then through saving back to idle, or straight back on a cancel,
 * while m_busy covers waits that the stage does not show. After a change in storage the list is
 * read again through refresh, and failures are held until cleared.
 */
#include "features/speak/speak_controller.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "core/utils/speech_metrics.h"
#include "core/utils/take_review.h"
#include "core/utils/text_segmenter.h"
#include "data/repositories/speaking_repository.h"

#include <QMetaEnum>
#include <QVariantMap>
#include <algorithm>
#include <stdexcept>

namespace lirafon {

namespace {

// Kept failures last until dismissed, a new start or a later failure: a step that ends well
// leaves them alone.
constexpr IntentOptions keepFailure{.generation = nullptr, .successClearsFailure = false};

// What a failed start or stop keeps: the repository's own failure, else recordingFailed with the
// error as cause.
AppFailure recordingFailure(const std::exception_ptr& error)
{
    // Rethrowing is the way to learn the type of a stored exception.
    try {
        std::rethrow_exception(error);
    } catch (const AppFailure& failure) {
        return failure;
    } catch (...) {
        return AppFailure::of(FailureKind::recordingFailed, error);
    }
}

// Casts each index to the enumeration, so its members must be numbered from 0 without gaps.
template <typename E>
QVariantList membersOf()
{
    QVariantList members;
    for (std::size_t i = 0; i < enumCount<E>(); ++i) {
        const E member = static_cast<E>(i);
        members.append(QVariantMap{{u"name"_qs, enumName(member)}, {u"title"_qs, title(member)}});
    }
    return members;
}

} // namespace

SpeakController::SpeakController(SpeakingRepository& repository, Clock& clock, const TakePlayer::Factory& players,
                                 QObject* parent)
    : QObject(parent), m_repository(repository), m_clock(clock), m_player(players())
{
    callGuarded([this] { refresh(); });
}

SpeakController::~SpeakController()
{
    dispose();
}

QString SpeakController::stageName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<SpeakStage>().valueToKey(int(m_stage)));
}

QVariantList SpeakController::exercises()
{
    return membersOf<SpeakingExercise>();
}

QVariantList SpeakController::focuses()
{
    return membersOf<PracticeFocus>();
}

void SpeakController::setFailure(std::optional<AppFailure> failure)
{
    // Clearing twice is silent, but a failure signals even when it equals the one before.
    if (!failure && !m_failure)
        return;
    m_failure = std::move(failure);
    emit failureChanged();
}

QList<FeedbackPoint> SpeakController::lastReview() const
{
    // Uses the focus stored with the take, not the one chosen now, so a later change of focus
    // leaves the review as it was.
    return m_lastTake ? review(m_lastTake->focus, m_lastTake->analysis) : QList<FeedbackPoint>();
}

QVariantList SpeakController::lastReviewList() const
{
    QVariantList points;
    for (const FeedbackPoint& point : lastReview())
        points.append(
            QVariantMap{{u"tone"_qs, enumName(point.tone)}, {u"title"_qs, point.title}, {u"detail"_qs, point.detail}});
    return points;
}

void SpeakController::setExercise(SpeakingExercise exercise)
{
    if (exercise == m_exercise)
        return;
    m_exercise = exercise;
    emit practiceChanged();
}

void SpeakController::setFocus(PracticeFocus focus)
{
    if (focus == m_focus)
        return;
    m_focus = focus;
    emit practiceChanged();
}

void SpeakController::setPassage(std::optional<SpeakingPassage> passage)
{
    m_passage = std::move(passage);
    emit passageChanged();
    // The last take was spoken from the former passage, so it goes with it.
    setLastTake(std::nullopt);
}

void SpeakController::chooseExercise(const QString& name)
{
    // An unknown name leaves the choice as it is.
    if (const std::optional<SpeakingExercise> exercise = enumFromName<SpeakingExercise>(name))
        setExercise(*exercise);
}

void SpeakController::chooseFocus(const QString& name)
{
    if (const std::optional<PracticeFocus> focus = enumFromName<PracticeFocus>(name))
        setFocus(*focus);
}

void SpeakController::choosePassage(const QString& text, const QString& documentId, const QString& documentTitle,
                                    qint64 start, qint64 end)
{
    SpeakingPassage passage;
    passage.text = text;
    // Without a document id the passage is the user's own text, and title and offsets keep their
    // defaults.
    if (!documentId.isEmpty()) {
        passage.documentId = documentId;
        passage.documentTitle = documentTitle;
        passage.start = start;
        passage.end = end;
    }
    setPassage(passage);
}

qint64 SpeakController::listedDurationMs() const
{
    // Added up first and cut to milliseconds once, so that finer fractions are not lost take by
    // take.
    Duration total{0};
    for (const VoiceRecording& take : m_takes)
        total += take.duration;
    return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}

void SpeakController::refresh()
{
    m_takes = m_repository.all();
    m_model.setTakes(m_takes);
    m_storedCount = m_repository.count();
    emit recordingsChanged();
}

void SpeakController::startRecording()
{
    // While a start is pending the stage is not yet recording, so m_busy is what stops a second
    // start.
    if (m_disposed || m_busy || m_stage == SpeakStage::recording || !canRecord())
        return;
    m_busy = true;
    startIntent(
        this, [this](Intent intent) { return startSteps(intent); }, keepFailure);
}

QCoro::Task<> SpeakController::startSteps(Intent intent)
{
    // Cleared by hand, because keepFailure stops a successful step from doing it.
    setFailure(std::nullopt);
    stopPlayback();
    std::optional<AppFailure> failure;
    try {
        QCoro::Task<> starting = m_repository.start();
        co_await intent.wait(std::move(starting));
    } catch (const IntentAbandoned&) {
        // An abandoned intent is no recording failure: it is passed on and none of the steps below
        // run.
        throw;
    } catch (...) {
        failure = recordingFailure(std::current_exception());
    }
    m_busy = false;
    if (failure) {
        setFailure(std::move(failure));
        co_return;
    }

    // Samples and seconds are reset only once the repository has started, so a failed start leaves
    // the earlier values.
    m_levels.clear();
    m_elapsedSeconds = 0;
    // A bare object serves as the connection's context: destroying it disconnects the levels.
    m_levelSubscription = std::make_unique<QObject>();
    connect(&m_repository.amplitudes(), &LevelStream::level, m_levelSubscription.get(),
            [this](double dbfs) { onLevel(dbfs); });
    m_ticker = m_clock.createTimer();
    connect(m_ticker.get(), &ClockTimer::timeout, this, &SpeakController::onTick);
    m_ticker->start(1000);
    setStage(SpeakStage::recording);
    emit elapsedChanged();
}

// For example, -22.5 dBFS gives 22.5 / 45 = 0.5, and -60 dBFS gives a negative value that is
// raised to 0.
void SpeakController::onLevel(double dbfs)
{
    // -45 dBFS and below read 0, 0 dBFS reads 1.
    m_level = std::clamp((dbfs + 45) / 45, 0.0, 1.0);
    m_levels.append(m_level);
    emit levelChanged();
}

void SpeakController::onTick()
{
    ++m_elapsedSeconds;
    emit elapsedChanged();
}

// Ends the level connection and the ticker, but keeps m_levels and m_elapsedSeconds, which
// stopSteps still has to analyse.
void SpeakController::stopMetering()
{
    m_levelSubscription.reset();
    m_ticker.reset();
    if (m_level != 0) {
        m_level = 0;
        emit levelChanged();
    }
}

void SpeakController::stopRecording()
{
    // Once stopSteps has set the saving stage, this test also refuses a second stop.
    if (m_busy || m_stage != SpeakStage::recording)
        return;
    startIntent(
        this, [this](Intent intent) { return stopSteps(intent); }, keepFailure);
}

QCoro::Task<> SpeakController::stopSteps(Intent intent)
{
    // No sample arrives once the analysis has begun.
    stopMetering();
    setStage(SpeakStage::saving);

    const qint64 words = m_passage ? TextSegmenter::countWords(m_passage->text) : 0;
    SpeakingRepository::TakeDetails details;
    // The length is the number of one-second ticks, so a part of a second at the end is not
    // counted. Without a passage the word count is 0.
    details.analysis = SpeechMetrics::analyse(std::chrono::seconds(m_elapsedSeconds), m_levels, words);
    details.exercise = m_exercise;
    details.focus = m_focus;
    // Copied before the wait, so a passage chosen during saving does not change what is stored
    // with this take.
    if (m_passage) {
        details.documentId = m_passage->documentId;
        details.passageStart = m_passage->start;
        details.passageEnd = m_passage->end;
        details.quote = m_passage->text;
    }

    std::optional<VoiceRecording> kept;
    std::exception_ptr error;
    try {
        QCoro::Task<std::optional<VoiceRecording>> storing = m_repository.stop(details);
        kept = co_await intent.wait(std::move(storing));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    // Each stop sets the last take, to none when nothing was kept.
    const bool wasKept = kept.has_value();
    // Whether a take was kept is noted beforehand, since the value is moved away here.
    setLastTake(std::move(kept));
    if (error)
        setFailure(recordingFailure(error));
    else if (!wasKept)
        setFailure(AppFailure::of(FailureKind::recordingFailed));
    // Back to idle before the list is read again, so that a failing read leaves no take stuck
    // in saving.
    setStage(SpeakStage::idle);
    // A stop that kept nothing still reads the list again; one that threw does not.
    if (!error)
        refresh();
}

void SpeakController::cancelRecording()
{
    if (m_busy || m_stage != SpeakStage::recording)
        return;
    // The stage stays at recording until the repository has finished, so this flag keeps a stop or
    // a second cancel out meanwhile.
    m_busy = true;
    startIntent(
        this, [this](Intent intent) { return cancelSteps(intent); }, keepFailure);
}

QCoro::Task<> SpeakController::cancelSteps(Intent intent)
{
    stopMetering();
    std::exception_ptr error;
    try {
        QCoro::Task<> cancelling = m_repository.cancel();
        co_await intent.wait(std::move(cancelling));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    // Flag and stage are restored before the error is thrown on, so a failed cancel does not leave
    // the screen recording.
    m_busy = false;
    setStage(SpeakStage::idle);
    if (error)
        std::rethrow_exception(error);
}

void SpeakController::play(const QString& takeId)
{
    if (m_disposed)
        return;
    startIntent(
        this, [this, takeId](Intent intent) { return playSteps(intent, takeId); }, keepFailure);
}

QCoro::Task<> SpeakController::playSteps(Intent intent, QString takeId)
{
    // Asking for the take that is playing stops it.
    if (m_playingId == takeId) {
        stopPlayback();
        co_return;
    }
    // A handler may not contain co_await, so the flag carries the failure out of the catch block.
    bool failed = false;
    try {
        startPlayback(takeId);
    } catch (...) {
        failed = true;
    }
    if (failed) {
        QCoro::Task<> failing = playbackFailedSteps(intent);
        co_await std::move(failing);
    }
}

void SpeakController::startPlayback(const QString& takeId)
{
    // Dropped before the stop, so that a signal from the former take cannot reach its old
    // handlers.
    m_playbackSubscription.reset();
    m_player->stop();
    const std::optional<VoiceRecording> take = findTake(takeId);
    const std::optional<QString> file = take ? m_repository.audioFileOf(*take) : std::nullopt;
    if (!file)
        throw std::runtime_error("the take's audio file is gone");
    // A throw up to here leaves m_playingId at the former take; playbackFailedSteps then clears it
    // through stopPlayback.
    m_player->load(*file);
    m_playingId = takeId;
    emit playingChanged();

    // Connected before play, so an early end is not missed. Whichever signal comes first drops the
    // subscription, so one playback ends only once.
    m_playbackSubscription = std::make_unique<QObject>();
    connect(m_player.get(), &TakePlayer::completed, m_playbackSubscription.get(), [this] {
        m_playbackSubscription.reset();
        m_playingId.reset();
        emit playingChanged();
    });
    connect(m_player.get(), &TakePlayer::failed, m_playbackSubscription.get(), [this] {
        m_playbackSubscription.reset();
        startIntent(
            this, [this](Intent intent) { return playbackFailedSteps(intent); }, keepFailure);
    });
    m_player->play();
}

// Both a throw in startPlayback and a later failed signal end here. The failure is set before the
// list is read, so a failing read does not lose it.
QCoro::Task<> SpeakController::playbackFailedSteps(Intent intent)
{
    stopPlayback();
    QCoro::Task<qint64> pruning = m_repository.pruneMissingFiles();
    co_await intent.wait(std::move(pruning));
    setFailure(AppFailure::of(FailureKind::recordingMissing));
    refresh();
}

void SpeakController::stopPlayback()
{
    m_playbackSubscription.reset();
    // The player is null after dispose.
    if (m_player)
        m_player->stop();
    if (m_playingId) {
        m_playingId.reset();
        emit playingChanged();
    }
}

void SpeakController::deleteRecording(const QString& takeId)
{
    startIntent(
        this, [this, takeId](Intent intent) { return deleteSteps(intent, takeId); }, keepFailure);
}

QCoro::Task<> SpeakController::deleteSteps(Intent intent, QString takeId)
{
    // A copy, so it stays usable after the last take is cleared below. An unknown id ends the
    // steps without an error.
    const std::optional<VoiceRecording> take = findTake(takeId);
    if (!take)
        co_return;
    // Playback ends before the repository deletes the recording.
    if (m_playingId == takeId)
        stopPlayback();
    if (m_lastTake && m_lastTake->id == takeId)
        setLastTake(std::nullopt);
    QCoro::Task<> deleting = m_repository.deleteRecording(*take);
    co_await intent.wait(std::move(deleting));
    refresh();
}

void SpeakController::deleteAll()
{
    startIntent(
        this, [this](Intent intent) { return deleteAllSteps(intent); }, keepFailure);
}

QCoro::Task<> SpeakController::deleteAllSteps(Intent intent)
{
    // Playback and last take are let go first, as neither may refer to a deleted recording.
    stopPlayback();
    setLastTake(std::nullopt);
    QCoro::Task<qint64> deleting = m_repository.deleteAll();
    co_await intent.wait(std::move(deleting));
    refresh();
}

// Can run ahead of the destructor, whose own call then does nothing. The flag is set first so that
// no recording or playback starts any more; level and player connections are gone before the
// repository is disposed.
void SpeakController::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    stopMetering();
    m_playbackSubscription.reset();
    if (m_player)
        m_player->stop();
    m_player.reset();
    m_repository.dispose();
}

void SpeakController::setStage(SpeakStage stage)
{
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void SpeakController::setLastTake(std::optional<VoiceRecording> take)
{
    // A take is signalled without comparing it to the former one; only clearing twice is silent.
    if (!take && !m_lastTake)
        return;
    m_lastTake = std::move(take);
    emit lastTakeChanged();
}

std::optional<VoiceRecording> SpeakController::findTake(const QString& takeId) const
{
    // Looked at first because stopSteps sets the last take before refresh reads the list, so
    // m_takes may not hold it yet.
    if (m_lastTake && m_lastTake->id == takeId)
        return m_lastTake;
    const auto found =
        std::find_if(m_takes.cbegin(), m_takes.cend(), [&](const VoiceRecording& take) { return take.id == takeId; });
    return found != m_takes.cend() ? std::optional(*found) : std::nullopt;
}

} // namespace lirafon
