/*
 * Stores practice takes as rows of the recordings table and reads them back, with one prepared
 * statement per call on the AppDatabase connection. Inserting flattens a take and its analysis
 * into eighteen columns, and reading rebuilds both by column name. Lengths of time are cut to
 * whole units on the way in, so a take can come back slightly shorter than it was. No method opens
 * a transaction, so a caller that needs several calls to succeed together must provide one.
 */
#include "data/local/recording_dao.h"

#include "data/local/app_database.h"
#include "data/local/stored_values.h"

namespace lirafon {

using namespace StoredValues;

namespace {

// The cast cuts towards zero and does not round: a take of 12.9 s is stored as 12.
qint64 wholeSeconds(Duration duration)
{
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

qint64 wholeMillis(Duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// Needs a row on which step() has just returned true. The fields are read in the order of the
// SELECT in all(), which lets each column look-up succeed at its first try.
VoiceRecording recordingOf(const SqliteStatement& row)
{
    VoiceRecording take;
    take.id = row.text("id");
    take.documentId = row.optionalText("document_id");
    take.exercise = fromStorage<SpeakingExercise>(row.optionalText("exercise"));
    take.passageStart = row.integer("passage_start");
    take.passageEnd = row.integer("passage_end");
    take.quote = row.optionalText("quote");
    take.path = row.text("path");
    take.duration = std::chrono::seconds(row.integer("seconds"));
    take.words = row.integer("words");
    take.createdAt = fromMillis(row.integer("created_at"));
    take.focus = fromStorage<PracticeFocus>(row.optionalText("focus"));

    SpeakingAnalysis& analysis = take.analysis;
    // Duration and word count have one column each, shared by the take and its analysis; insert()
    // writes the take's values, so differing ones in the analysis are lost.
    analysis.duration = take.duration;
    analysis.words = take.words;
    analysis.pauseCount = row.integer("pause_count");
    analysis.longestPause = std::chrono::milliseconds(row.integer("longest_pause_ms"));
    analysis.totalPause = std::chrono::milliseconds(row.integer("total_pause_ms"));
    analysis.meanLevel = row.real("mean_level");
    analysis.levelSpread = row.real("level_spread");
    analysis.steadiness = row.real("steadiness");
    analysis.sampleCount = row.integer("sample_count");
    return take;
}

} // namespace

QList<VoiceRecording> RecordingDao::all(qint64 limit)
{
    // Takes with the same created_at come in no fixed order. SQLite reads a negative limit as no
    // limit at all.
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT id, document_id, exercise, passage_start, passage_end, quote, path, seconds, words, created_at, "
        "focus, pause_count, longest_pause_ms, total_pause_ms, mean_level, level_spread, steadiness, sample_count "
        "FROM recordings ORDER BY created_at DESC LIMIT ?");
    statement.bind(limit);
    QList<VoiceRecording> takes;
    while (statement.step())
        takes.append(recordingOf(statement));
    return takes;
}

void RecordingDao::insert(const VoiceRecording& take)
{
    const SpeakingAnalysis& analysis = take.analysis;
    // Values are bound by position, so their order must follow the column list exactly. An id
    // already stored breaks the primary key and throws SqliteError.
    m_database.connection()
        .prepare(
            "INSERT INTO recordings (id, document_id, exercise, passage_start, passage_end, quote, path, "
            "seconds, words, created_at, focus, pause_count, longest_pause_ms, total_pause_ms, mean_level, "
            "level_spread, steadiness, sample_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(take.id, take.documentId, enumName(take.exercise), take.passageStart, take.passageEnd, take.quote,
              take.path, wholeSeconds(take.duration), take.words, toMillis(take.createdAt), enumName(take.focus),
              analysis.pauseCount, wholeMillis(analysis.longestPause), wholeMillis(analysis.totalPause),
              analysis.meanLevel, analysis.levelSpread, analysis.steadiness, analysis.sampleCount)
        .run();
}

void RecordingDao::deleteRecording(const QString& id)
{
    // An unknown id deletes nothing and raises no error.
    m_database.connection().prepare("DELETE FROM recordings WHERE id = ?").bind(id).run();
}

QStringList RecordingDao::allIds()
{
    SqliteStatement statement = m_database.connection().prepare("SELECT id FROM recordings");
    QStringList ids;
    while (statement.step())
        ids.append(statement.text("id"));
    return ids;
}

qint64 RecordingDao::count()
{
    // COUNT(*) gives one row even for an empty table, so the result of step() needs no check.
    SqliteStatement statement = m_database.connection().prepare("SELECT COUNT(*) AS total FROM recordings");
    statement.step();
    return statement.integer("total");
}

void RecordingDao::deleteAllRows()
{
    m_database.connection().prepare("DELETE FROM recordings").run();
}

} // namespace lirafon
