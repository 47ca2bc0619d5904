#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "domain/entities/feedback_point.h"
#include "domain/entities/practice_focus.h"
#include "domain/entities/speaking_exercise.h"
#include "domain/entities/voice_recording.h"
#include "features/speak/recording_list_model.h"
#include "features/speak/speaking_passage.h"
#include "features/speak/take_player.h"
#include "features/speak/take_value.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>
#include <optional>

namespace lirafon {

class Clock;
class ClockTimer;
class SpeakingRepository;

// The speaking practice: the chosen exercise, focus and passage; a take recorded while the
// microphone level is metered and the seconds are counted, then analysed and stored; the stored
// takes, one of them played back at a time; the last failure for the speak screen.
//
// It releases the speaking repository (and so the recorder) when it is released.
class SpeakController : public QObject
{
    Q_OBJECT
    // Named so that views can type the controller they are handed; QML reaches the one instance
    // as the Speak singleton.
    QML_NAMED_ELEMENT(SpeakController)
    QML_UNCREATABLE("The speaking practice is shared as the Speak singleton.")

public:
    enum class SpeakStage { idle, recording, saving };
    Q_ENUM(SpeakStage)

private:
    Q_PROPERTY(SpeakStage stage READ stage NOTIFY stageChanged)
    // The stage's member name, as QML compares it: "idle", "recording" or "saving".
    Q_PROPERTY(QString stageName READ stageName NOTIFY stageChanged)
    // The latest microphone level, 0 to 1.
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedChanged)

    // Member names, with the texts shown for them.
    Q_PROPERTY(QString exercise READ exerciseName NOTIFY practiceChanged)
    Q_PROPERTY(QString exerciseTitle READ exerciseTitle NOTIFY practiceChanged)
    Q_PROPERTY(QString exerciseInstruction READ exerciseInstruction NOTIFY practiceChanged)
    Q_PROPERTY(QString focus READ focusName NOTIFY practiceChanged)
    Q_PROPERTY(QString focusTitle READ focusTitle NOTIFY practiceChanged)
    Q_PROPERTY(QString focusGoal READ focusGoal NOTIFY practiceChanged)
    Q_PROPERTY(QString focusTip READ focusTip NOTIFY practiceChanged)
    // Every member in order, for the pickers: {name, title}.
    Q_PROPERTY(QVariantList exercises READ exercises CONSTANT)
    Q_PROPERTY(QVariantList focuses READ focuses CONSTANT)

    Q_PROPERTY(bool hasPassage READ hasPassage NOTIFY passageChanged)
    Q_PROPERTY(lirafon::SpeakingPassage passage READ passageValue NOTIFY passageChanged)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY passageChanged)

    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY failureChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY failureChanged)

    Q_PROPERTY(bool hasLastTake READ hasLastTake NOTIFY lastTakeChanged)
    Q_PROPERTY(lirafon::TakeValue lastTake READ lastTakeValue NOTIFY lastTakeChanged)
    // The remarks on the last take for its own focus: {tone ("good", "watch", "info"), title, detail}.
    Q_PROPERTY(QVariantList lastReview READ lastReviewList NOTIFY lastTakeChanged)

    // The id of the take being played, or "".
    Q_PROPERTY(QString playingId READ playingIdText NOTIFY playingChanged)
    // The 100 newest takes.
    Q_PROPERTY(lirafon::RecordingListModel* recordings READ recordings CONSTANT)
    // Every stored take, listed or not: what deleting all of them deletes.
    Q_PROPERTY(qint64 storedCount READ storedCount NOTIFY recordingsChanged)
    // The listed takes: how many, and their durations added up.
    Q_PROPERTY(int listedCount READ listedCount NOTIFY recordingsChanged)
    Q_PROPERTY(qint64 listedDurationMs READ listedDurationMs NOTIFY recordingsChanged)

public:
    SpeakController(SpeakingRepository& repository, Clock& clock, const TakePlayer::Factory& players,
                    QObject* parent = nullptr);
    ~SpeakController() override;

    SpeakStage stage() const { return m_stage; }
    QString stageName() const;
    double level() const { return m_level; }
    int elapsedSeconds() const { return m_elapsedSeconds; }

    SpeakingExercise exercise() const { return m_exercise; }
    PracticeFocus focus() const { return m_focus; }
    QString exerciseName() const { return enumName(m_exercise); }
    QString exerciseTitle() const { return title(m_exercise); }
    QString exerciseInstruction() const { return instruction(m_exercise); }
    QString focusName() const { return enumName(m_focus); }
    QString focusTitle() const { return title(m_focus); }
    QString focusGoal() const { return goal(m_focus); }
    QString focusTip() const { return tip(m_focus); }
    static QVariantList exercises();
    static QVariantList focuses();

    const std::optional<SpeakingPassage>& passage() const { return m_passage; }
    bool hasPassage() const { return m_passage.has_value(); }
    SpeakingPassage passageValue() const { return m_passage.value_or(SpeakingPassage()); }
    // A passage is chosen and it is not blank.
    bool canRecord() const { return m_passage && !m_passage->isEmpty(); }

    const std::optional<AppFailure>& failure() const { return m_failure; }
    bool hasFailure() const { return m_failure.has_value(); }
    FailureValue failureValue() const { return m_failure ? FailureValue(*m_failure) : FailureValue(); }
    // A failure replaces the one held; none clears it.
    void setFailure(std::optional<AppFailure> failure);

    const std::optional<VoiceRecording>& lastTake() const { return m_lastTake; }
    bool hasLastTake() const { return m_lastTake.has_value(); }
    TakeValue lastTakeValue() const { return m_lastTake ? TakeValue(*m_lastTake) : TakeValue(); }
    QList<FeedbackPoint> lastReview() const;
    QVariantList lastReviewList() const;

    const std::optional<QString>& playingId() const { return m_playingId; }
    QString playingIdText() const { return m_playingId.value_or(QString()); }
    const QList<VoiceRecording>& takes() const { return m_takes; }
    RecordingListModel* recordings() { return &m_model; }
    qint64 storedCount() const { return m_storedCount; }
    int listedCount() const { return int(m_takes.size()); }
    qint64 listedDurationMs() const;

    void setExercise(SpeakingExercise exercise);
    void setFocus(PracticeFocus focus);
    // Forgets the last take, even when the passage is the same.
    void setPassage(std::optional<SpeakingPassage> passage);

    // Re-reads the newest takes and the stored count.
    void refresh();

    // Unknown names are ignored.
    Q_INVOKABLE void chooseExercise(const QString& name);
    Q_INVOKABLE void chooseFocus(const QString& name);
    // An empty document id is the user's own text.
    Q_INVOKABLE void choosePassage(const QString& text, const QString& documentId, const QString& documentTitle,
                                   qint64 start, qint64 end);
    Q_INVOKABLE void clearPassage() { setPassage(std::nullopt); }

    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void cancelRecording();
    // Plays the take, or stops it when it is the one playing.
    Q_INVOKABLE void play(const QString& takeId);
    Q_INVOKABLE void deleteRecording(const QString& takeId);
    Q_INVOKABLE void deleteAll();
    Q_INVOKABLE void dismissFailure() { setFailure(std::nullopt); }

    // Synchronous, for a tear-down without an event loop: metering and playback stop, the player
    // and the repository are released, an open take is discarded with its file.
    void dispose();

signals:
    void stageChanged();
    void levelChanged();
    void elapsedChanged();
    void practiceChanged();
    void passageChanged();
    void failureChanged();
    void lastTakeChanged();
    void playingChanged();
    void recordingsChanged();

private:
    QCoro::Task<> startSteps(Intent intent);
    QCoro::Task<> stopSteps(Intent intent);
    QCoro::Task<> cancelSteps(Intent intent);
    QCoro::Task<> playSteps(Intent intent, QString takeId);
    // Loads and plays the take; throws when its file is gone.
    void startPlayback(const QString& takeId);
    QCoro::Task<> playbackFailedSteps(Intent intent);
    QCoro::Task<> deleteSteps(Intent intent, QString takeId);
    QCoro::Task<> deleteAllSteps(Intent intent);

    void onLevel(double dbfs);
    void onTick();
    void stopMetering();
    void stopPlayback();
    void setStage(SpeakStage stage);
    void setLastTake(std::optional<VoiceRecording> take);
    std::optional<VoiceRecording> findTake(const QString& takeId) const;

    SpeakingRepository& m_repository;
    Clock& m_clock;
    std::unique_ptr<TakePlayer> m_player;
    QList<VoiceRecording> m_takes;
    RecordingListModel m_model;
    qint64 m_storedCount = 0;
    SpeakingExercise m_exercise = SpeakingExercise::readAloud;
    PracticeFocus m_focus = PracticeFocus::text;
    QList<double> m_levels;
    std::optional<SpeakingPassage> m_passage;
    SpeakStage m_stage = SpeakStage::idle;
    std::optional<AppFailure> m_failure;
    std::optional<VoiceRecording> m_lastTake;
    std::optional<QString> m_playingId;
    // Connections live as long as these: replacing one ends the subscription it held.
    std::unique_ptr<QObject> m_levelSubscription;
    std::unique_ptr<QObject> m_playbackSubscription;
    double m_level = 0;
    int m_elapsedSeconds = 0;
    std::unique_ptr<ClockTimer> m_ticker;
    // While a start or a discard is awaited, the other recording operations are refused: a stop
    // during a discard would store a row whose file the discard then deletes.
    bool m_busy = false;
    bool m_disposed = false;
};

} // namespace lirafon
