#pragma once

#include "core/utils/row_ids.h"
#include "data/local/recording_dao.h"
#include "data/services/voice_recorder_service.h"
#include "domain/entities/voice_recording.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <optional>

namespace lirafon {

class AppDatabase;
class Clock;
class FileStore;

// The speaking takes: records one at a time into recordings/<take id>.m4a through its own
// recorder, stores each kept take with its analysis, lists, deletes and prunes them.
//
// A row keeps its file's path relative to the application folder, so that the folder can move.
// Files are only ever deleted inside the recordings folder: a take's file is named after its
// checked id there, whatever path its row holds.
class SpeakingRepository
{
public:
    // What the caller knows of a take when it stops.
    struct TakeDetails
    {
        SpeakingAnalysis analysis;
        std::optional<QString> documentId;
        SpeakingExercise exercise = SpeakingExercise::readAloud;
        PracticeFocus focus = PracticeFocus::text;
        qint64 passageStart = 0;
        qint64 passageEnd = 0;
        std::optional<QString> quote;
    };

    // The recorder captures from the sources made by the factory: the default microphone unless
    // told otherwise.
    SpeakingRepository(AppDatabase& database, const FileStore& fileStore, const Clock& clock,
                       VoiceRecorderService::SourceFactory sources = {});

    // The newest 100 takes.
    QList<VoiceRecording> all();
    // Throws AppFailure microphoneDenied or recordingFailed, leaving no take open.
    QCoro::Task<> start();
    // The stored take as the list reads it back (its duration in whole seconds); none without an
    // open take or when its file holds fewer than 1024 bytes (the file is then deleted). Throws AppFailure
    // recordingFailed from the recorder (the take stays open), or unknown when the row cannot be written (the file is
    // then deleted).
    QCoro::Task<std::optional<VoiceRecording>> stop(TakeDetails details);
    // Ends the open take and deletes its file.
    QCoro::Task<> cancel();
    QCoro::Task<> deleteRecording(VoiceRecording recording);
    // Deletes every take, rows and files; returns how many there were.
    QCoro::Task<qint64> deleteAll();
    // How many takes are stored, listed or not.
    qint64 count();
    // Deletes the rows, among the newest 1000, that have no audio file; returns how many.
    QCoro::Task<qint64> pruneMissingFiles();
    // The take's audio file: the path its row holds (a relative one inside the application
    // folder), else recordings/<id>.m4a; none when neither is a file.
    std::optional<QString> audioFileOf(const VoiceRecording& take) const;
    LevelStream& amplitudes() { return m_recorder.amplitudes(); }
    // Releases the recorder at once, discarding an open take with its file.
    void dispose();

private:
    // recordings/<id>.m4a, or none for a text that is not a row id.
    std::optional<QString> fileOf(const QString& id) const;
    void deleteFileOf(const QString& id) const;
    void clearTake();

    RecordingDao m_dao;
    const FileStore& m_fileStore;
    const Clock& m_clock;
    VoiceRecorderService m_recorder;
    RowIdGenerator m_ids;
    std::optional<QString> m_takePath;
    std::optional<QDateTime> m_takeStartedAt;
    // The duration is measured on the monotonic clock, which a change of the wall clock leaves alone.
    qint64 m_takeStartedMs = 0;
};

} // namespace lirafon
