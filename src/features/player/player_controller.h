#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "data/models/speech_settings.h"
#include "data/models/voice_option.h"
#include "data/repositories/learning_repository.h"
#include "data/services/audio_focus_service.h"
#include "data/services/tts_event.h"
#include "domain/entities/document.h"
#include "domain/entities/duration.h"
#include "domain/entities/speech_chunk.h"
#include "features/player/playback_status.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lirafon {

class ChapterListModel;
class Clock;
class ClockTimer;
class LanguageListModel;
class PreferencesService;
class SleepTimer;
class SpeechEngine;
class VoiceListModel;

// The reading-aloud engine: holds the one loaded document, speaks it chunk by chunk (or sentence
// by sentence) through the speech engine, follows the engine's word progress, keeps the reading
// position and the listening sessions, and publishes the playback state to every view.
//
// C++ callers await the operations (`co_await player.open(content)`); views and signal handlers
// send the `request…` intents, which run the same operations behind the intent helper. Every
// wait and timer goes through the injected clock.
//
// Notifications: `positionChanged` for the reading position and what follows from it,
// `spokenRangeChanged` for the word being spoken (both on every word), `changed` for all the rest.
// A word that changes more than the position (the first word reported, a new chapter) also
// sends `changed`. Nothing is notified after `dispose`.
class PlayerController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("features/player/chapter_list_model.h")
    Q_MOC_INCLUDE("features/player/sleep_timer.h")
    Q_MOC_INCLUDE("features/player/voice_list_models.h")
    // "idle", "preparing", "playing", "paused", "completed" or "failed".
    // Counts, offsets and times are read from QML as numbers (double), which hold them exactly.
    Q_PROPERTY(QString status READ statusName NOTIFY changed)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY changed)
    Q_PROPERTY(QString documentId READ documentId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "" when the document has no author.
    Q_PROPERTY(QString author READ author NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // The loaded document's format by member name ("plainText", "pdf", …), "" without one.
    Q_PROPERTY(QString documentFormat READ documentFormat NOTIFY changed)
    Q_PROPERTY(double documentSizeBytes READ documentSizeBytes NOTIFY changed)
    Q_PROPERTY(double wordCount READ wordCount NOTIFY changed)
    Q_PROPERTY(double textLength READ textLength NOTIFY changed)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY changed)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY changed)
    // Grows with every failure reported, so that a screen shows a new failure once.
    Q_PROPERTY(int failureSerial READ failureSerial NOTIFY changed)
    Q_PROPERTY(int chunkCount READ chunkCount NOTIFY changed)
    // At least two chapters.
    Q_PROPERTY(bool hasChapters READ hasChapters NOTIFY changed)
    Q_PROPERTY(bool hasWordProgress READ hasWordProgress NOTIFY changed)
    Q_PROPERTY(double estimatedTotalMs READ estimatedTotalMs NOTIFY changed)
    // The speech settings in use.
    Q_PROPERTY(double rate READ rate NOTIFY changed)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY changed)
    Q_PROPERTY(double pitch READ pitch NOTIFY changed)
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(double sentencePauseMs READ sentencePauseMs NOTIFY changed)
    Q_PROPERTY(bool sentenceBySentence READ sentenceBySentence NOTIFY changed)
    // "" while none is chosen.
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(QString voiceName READ voiceName NOTIFY changed)
    Q_PROPERTY(lirafon::SleepTimer* sleepTimer READ sleepTimer CONSTANT)
    // The loaded document's chapters; the voices of the chosen language; the engine's languages.
    Q_PROPERTY(lirafon::ChapterListModel* chapters READ chapterModel CONSTANT)
    Q_PROPERTY(lirafon::VoiceListModel* voiceOptions READ voiceModel CONSTANT)
    Q_PROPERTY(lirafon::LanguageListModel* languageOptions READ languageModel CONSTANT)

    // The reading position (a UTF-16 offset in the text) and what follows from it.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double progress READ progress NOTIFY positionChanged)
    Q_PROPERTY(double estimatedRemainingMs READ estimatedRemainingMs NOTIFY positionChanged)
    // The current chapter's position in the chapter list; -1 without chapters.
    Q_PROPERTY(int currentChapterIndex READ currentChapterIndex NOTIFY positionChanged)
    Q_PROPERTY(QString currentChapterTitle READ currentChapterTitle NOTIFY positionChanged)

    // The word being spoken, [spokenStart, spokenEnd) in the text; -1 when none.
    Q_PROPERTY(double spokenStart READ spokenStart NOTIFY spokenRangeChanged)
    Q_PROPERTY(double spokenEnd READ spokenEnd NOTIFY spokenRangeChanged)
    Q_PROPERTY(bool hasHighlight READ hasHighlight NOTIFY spokenRangeChanged)

public:
    // Stores a reading position for a document id; the root passes LibraryRepository::savePosition.
    using SavePosition = std::function<void(const QString& documentId, const ReadingPosition& position)>;
    // Stores a listening session; the root passes LearningRepository::recordSession.
    using RecordSession = std::function<void(const SessionRecord& session)>;
    // The system's preferred locales as tags, most preferred first.
    using Locales = std::function<QStringList()>;

    // Reads the speech settings; the engine is not touched.
    PlayerController(SpeechEngine& speech, PreferencesService& preferences, AudioFocusService& audioFocus,
                     Locales locales, SavePosition savePosition, RecordSession recordSession, Clock& clock,
                     QObject* parent = nullptr);
    ~PlayerController() override;

    // Operations. Each may be awaited or left to run; none throws an AppFailure (a failure is
    // kept in `failure`), while errors of the two callbacks reach the operation that stored.

    // Stops any reading, stores the previous document's position and session, and loads the
    // content at its saved position without speaking. An open overtaken by a newer open, an
    // unload or the release installs nothing.
    QCoro::Task<> open(DocumentContent content);
    // Makes the engine ready, takes the audio session and starts speaking at the position.
    QCoro::Task<> play();
    // Halts at the word being spoken, stores the position and the session.
    QCoro::Task<> pause();
    QCoro::Task<> togglePlayPause();
    // Stores the position reached and the session, cancels the sleep timer, gives the audio
    // session back and returns to the start of the document.
    QCoro::Task<> stop();
    // Plays again from the start; the session stays open and nothing is stored.
    QCoro::Task<> restart();
    // Drops the document without storing anything.
    QCoro::Task<> unload();
    // Moves to the offset (clamped into the text); playing goes on from there.
    QCoro::Task<> seekTo(qint64 offset);
    QCoro::Task<> goToChapter(int index);
    QCoro::Task<> skipToNextChapter();
    // Back to the start of the current chapter, or to the previous one near its start.
    QCoro::Task<> skipToPreviousChapter();
    QCoro::Task<> skipToNextSentence();
    QCoro::Task<> skipToPreviousSentence();
    // Replaces, stores and applies the speech settings; playing resumes at the same word.
    QCoro::Task<> updateSettings(SpeechSettings settings);
    // Makes the engine ready and notifies, so that languages and voices show; failures are
    // swallowed and the next play tries again.
    QCoro::Task<> loadVoices();
    // Releases the player: stores the position and the session, stops the engine, and notifies
    // nobody any more. The instance is not used afterwards.
    void dispose();

    // Intents for views and signal handlers: the operations above, run behind the intent helper.
    Q_INVOKABLE void requestPlay();
    Q_INVOKABLE void requestPause();
    Q_INVOKABLE void requestTogglePlayPause();
    Q_INVOKABLE void requestStop();
    Q_INVOKABLE void requestRestart();
    Q_INVOKABLE void requestSeek(qint64 offset);
    Q_INVOKABLE void requestChapter(int index);
    Q_INVOKABLE void requestNextChapter();
    Q_INVOKABLE void requestPreviousChapter();
    Q_INVOKABLE void requestNextSentence();
    Q_INVOKABLE void requestPreviousSentence();
    Q_INVOKABLE void requestVoices();
    // The current settings with the given keys changed: "rate", "pitch", "volume",
    // "sentencePauseMs", "sentenceBySentence", "languageCode", "voiceName" ("" clears the voice).
    Q_INVOKABLE void requestSettings(const QVariantMap& changes);

    // State.
    const std::optional<DocumentContent>& content() const { return m_content; }
    PlaybackStatus status() const { return m_status; }
    const std::optional<AppFailure>& failure() const { return m_failure; }
    const SpeechSettings& settings() const { return m_settings; }
    qint64 position() const { return m_position; }
    // The word being spoken, when there is one.
    std::optional<std::pair<qint64, qint64>> highlightRange() const;
    std::optional<Chapter> currentChapter() const;
    double progress() const;
    Duration estimatedTotal() const;
    Duration estimatedRemaining() const;
    bool hasChapters() const;
    int chunkCount() const { return int(m_chunks.size()); }
    bool hasWordProgress() const;
    QList<VoiceOption> availableVoices() const;
    QList<LanguageOption> languages() const;

    // The properties' readers.
    QString statusName() const { return enumName(m_status); }
    bool hasDocument() const { return m_content.has_value(); }
    QString documentId() const;
    QString title() const;
    QString author() const;
    QString text() const;
    qint64 textLength() const;
    QString documentFormat() const;
    qint64 documentSizeBytes() const { return m_content ? m_content->document.sizeBytes : 0; }
    qint64 wordCount() const { return m_content ? m_content->document.wordCount : 0; }
    bool hasFailure() const { return m_failure.has_value(); }
    FailureValue failureValue() const;
    int failureSerial() const { return m_failureSerial; }
    qint64 estimatedTotalMs() const;
    qint64 estimatedRemainingMs() const;
    double rate() const { return m_settings.rate; }
    QString rateLabel() const { return m_settings.rateLabel(); }
    double pitch() const { return m_settings.pitch; }
    double volume() const { return m_settings.volume; }
    qint64 sentencePauseMs() const;
    bool sentenceBySentence() const { return m_settings.sentenceBySentence; }
    QString languageCode() const { return m_settings.languageCode.value_or(QString()); }
    QString voiceName() const { return m_settings.voiceName.value_or(QString()); }
    SleepTimer* sleepTimer() const { return m_sleepTimer.get(); }
    ChapterListModel* chapterModel() const { return m_chapterModel.get(); }
    VoiceListModel* voiceModel() const { return m_voiceModel.get(); }
    LanguageListModel* languageModel() const { return m_languageModel.get(); }
    int currentChapterIndex() const;
    QString currentChapterTitle() const;
    qint64 spokenStart() const { return m_spokenStart; }
    qint64 spokenEnd() const { return m_spokenEnd; }
    bool hasHighlight() const { return highlightRange().has_value(); }

signals:
    void changed();
    void positionChanged();
    void spokenRangeChanged();
    // Another content was installed (open: another document, or the same one reopened) or the
    // content was dropped (unload); sent as soon as it is in place, before the text is ready to
    // speak.
    void contentChanged();

private:
    // Whether the instance still acts after a wait: it exists and was not released.
    class Alive;

    // The speaking loop and its steps.
    QCoro::Task<> runQueue();
    QCoro::Task<bool> speakChunk(SpeechChunk chunk, qsizetype start, quint64 generation);
    QCoro::Task<bool> speakUtterance(QString text, qint64 base, quint64 generation);
    void startLoop();
    QCoro::Task<> halt();
    void moveTo(qint64 offset);
    qsizetype chunkIndexFor(qint64 offset) const;
    void clearHighlight();

    // The engine.
    QCoro::Task<> ensureEngineReady();
    QCoro::Task<> startEngine(std::shared_ptr<QPromise<void>> started);
    void onEngineEvent(const TtsEvent& event);
    void onWordProgress(const TtsProgress& progress);
    void reportFailure(AppFailure failure);
    void chooseDefaultVoice();
    QStringList preferredLanguageTags() const;
    QCoro::Task<> applySettingsInTurn();

    // Position, sessions and chapters.
    void flushPosition();
    void schedulePositionSave();
    void startSession();
    void closeSession();
    void noticeChapterChange();

    void onAudioFocusEvent(AudioFocusEvent event);
    QCoro::Task<> reactToFocus(AudioFocusEvent event);
    void onSleepElapsed();

    // Runs an operation behind the intent helper.
    void request(std::function<QCoro::Task<>()> operation);
    // Notifies everything; the voice and language lists follow the engine.
    void notify();
    void refreshVoiceLists();
    void setStatus(PlaybackStatus status) { m_status = status; }

    SpeechEngine& m_speech;
    PreferencesService& m_preferences;
    AudioFocusService& m_audioFocus;
    Locales m_locales;
    SavePosition m_savePosition;
    RecordSession m_recordSession;
    Clock& m_clock;
    std::unique_ptr<SleepTimer> m_sleepTimer;
    std::unique_ptr<ChapterListModel> m_chapterModel;
    std::unique_ptr<VoiceListModel> m_voiceModel;
    std::unique_ptr<LanguageListModel> m_languageModel;
    // What the two lists were last synced for.
    bool m_listedReady = false;
    std::optional<QString> m_listedLanguage;

    // The open listening session: its wall-clock start, its monotonic start (its length is
    // measured on the monotonic clock) and the position it started at.
    std::optional<QDateTime> m_sessionStartedAt;
    qint64 m_sessionStartMs = 0;
    qint64 m_sessionStartOffset = 0;

    QMetaObject::Connection m_engineEvents;
    // The engine start shared by every readiness request; none again after a failed start.
    std::optional<QFuture<void>> m_engineStart;
    bool m_disposed = false;
    QMetaObject::Connection m_focusEvents;
    bool m_resumeAfterFocus = false;
    std::optional<qint64> m_lastChapterPosition;

    std::optional<DocumentContent> m_content;
    QList<SpeechChunk> m_chunks;
    QList<qint64> m_sentenceStarts;
    PlaybackStatus m_status = PlaybackStatus::idle;
    std::optional<AppFailure> m_failure;
    int m_failureSerial = 0;
    SpeechSettings m_settings;
    qsizetype m_chunkIndex = 0;
    qint64 m_offsetInChunk = 0;
    qint64 m_utteranceBase = 0;
    qint64 m_position = 0;
    qint64 m_spokenStart = -1;
    qint64 m_spokenEnd = -1;
    // Number of the current speaking loop: raised by halt, pause, each loop start and dispose.
    quint64 m_generation = 0;
    // The loop whose utterance the engine is speaking now, if any: word progress counts only
    // for the current loop's.
    std::optional<quint64> m_speakingLoop;
    bool m_reportedWordProgress = false;
    // Stop, unload, open and release: a play still preparing starts nothing after one of them.
    quint64 m_interruptions = 0;
    // Every pause asked for, also while not playing: a settings apply does not resume over one.
    quint64 m_pauseRequests = 0;
    IntentGeneration m_opens;
    IntentGeneration m_seeks;
    // The settings applies, one after another: the last one queued.
    QFuture<void> m_lastApply;
    // False once a stop has stored the position reached, until the player reads again.
    bool m_hasReadingPosition = true;
    std::unique_ptr<ClockTimer> m_saveTimer;
};

} // namespace lirafon
