/*
 * Keeps reading sessions and vocabulary in SQLite, with times stored as milliseconds and converted
 * on the way in and out. Each method prepares its own statement, so nothing is shared between
 * calls but the database. The totals come back as a single row read by totalsFrom, and the word
 * queries share one column list and one row reader. Review scheduling is not decided here: a
 * caller reads an entry, sets its box, due time and counts, and hands it to updateWord.
 */
#include "data/local/learning_dao.h"

#include "data/local/stored_values.h"
#include "data/local/app_database.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <string>

namespace lirafon {

namespace {

using namespace StoredValues;

// Ends in a space because the callers append their WHERE or ORDER BY directly. A new column has to
// be added here, in entryFrom and in insertWord.
const std::string vocabularyColumns =
    "SELECT id, document_id, word, normalised, context, note, box, due_at, reviews, successes, created_at "
    "FROM vocabulary ";

// Columns are read by name, so their order in the SELECT does not matter. The document id is
// optional because a word outlives its document, whose deletion clears the reference.
VocabularyEntry entryFrom(const SqliteStatement& row)
{
    VocabularyEntry entry;
    entry.id = row.text("id");
    entry.documentId = row.optionalText("document_id");
    entry.word = row.text("word");
    entry.normalised = row.text("normalised");
    entry.context = row.optionalText("context");
    entry.note = row.optionalText("note");
    entry.box = int(row.integer("box"));
    entry.dueAt = fromMillis(row.integer("due_at"));
    entry.reviews = row.integer("reviews");
    entry.successes = row.integer("successes");
    entry.createdAt = fromMillis(row.integer("created_at"));
    return entry;
}

// Needs a query that names its sums s and w. The result of step() is not needed: an aggregate
// without GROUP BY yields one row even from an empty table, and COALESCE turns the null sum into
// 0.
LearningDao::Totals totalsFrom(SqliteStatement& statement)
{
    statement.step();
    return {std::chrono::seconds(statement.integer("s")), statement.integer("w")};
}

} // namespace

// The document id is bound last because its placeholder stands in the WHERE clause; the inserted
// document_id is the id of the row found. duration_cast cuts fractions instead of rounding, so
// 59.9 seconds are stored as 59.
void LearningDao::insertSession(const ReadingSession& session)
{
    // Selected from the document's own row: a document deleted meanwhile gets no session
    // (rather than a foreign-key failure thrown at the player).
    m_database.connection()
        .prepare("INSERT INTO reading_sessions (id, document_id, started_at, ended_at, seconds, words_read, listened) "
                 "SELECT ?, id, ?, ?, ?, ?, ? FROM documents WHERE id = ?")
        .bind(session.id, toMillis(session.startedAt), toMillis(session.endedAt),
              std::chrono::duration_cast<std::chrono::seconds>(session.duration).count(), session.wordsRead,
              toFlag(session.listened), session.documentId)
        .run();
}

// A session counts whole in the range where it started: 30 minutes begun at 23:50 give that day
// all 1800 seconds. The open upper end keeps a session at midnight from counting in two adjoining
// days.
Duration LearningDao::totalsBetween(const QDateTime& from, const QDateTime& to)
{
    // The words are summed as well because totalsFrom reads both columns.
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT COALESCE(SUM(seconds), 0) AS s, COALESCE(SUM(words_read), 0) AS w FROM reading_sessions "
        "WHERE started_at >= ? AND started_at < ?");
    statement.bind(toMillis(from), toMillis(to));
    return totalsFrom(statement).time;
}

LearningDao::Totals LearningDao::grandTotals()
{
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT COALESCE(SUM(seconds), 0) AS s, COALESCE(SUM(words_read), 0) AS w FROM reading_sessions");
    return totalsFrom(statement);
}

LearningDao::Progress LearningDao::documentProgress()
{
    // With 1000 characters the limit is 980, so offset 980 is finished and 979 is not. The
    // char_count > 0 test keeps a document without counted text, where 0 >= 0 would hold, from
    // being finished; it still counts as started.
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT COUNT(*) AS started, COALESCE(SUM("
        " CASE WHEN d.char_count > 0 AND p.char_offset >= d.char_count * 0.98 THEN 1 ELSE 0 END"
        " ), 0) AS finished FROM reading_positions p JOIN documents d ON d.id = p.document_id");
    statement.step();
    return {statement.integer("started"), statement.integer("finished")};
}

QList<QDate> LearningDao::activeDays()
{
    // DISTINCT works on exact start times; the days are only formed below, in local time. Newest
    // first matters because of the limit: 8000 starts cover 400 days at up to 20 starts a day.
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT DISTINCT started_at FROM reading_sessions ORDER BY started_at DESC LIMIT ?");
    statement.bind(8000);
    QSet<QDate> seen;
    while (statement.step())
        seen.insert(fromMillis(statement.integer("started_at")).date());
    // The set merges sessions of one day but has no order, so the days are sorted again before the
    // oldest are cut off.
    QList<QDate> days(seen.begin(), seen.end());
    std::sort(days.begin(), days.end(), std::greater<>());
    // The size is tested first because resize() on a shorter list would pad it with null dates.
    if (days.size() > maxActiveDays)
        days.resize(maxActiveDays);
    return days;
}

QList<VocabularyEntry> LearningDao::allWords()
{
    SqliteStatement statement = m_database.connection().prepare(vocabularyColumns + "ORDER BY created_at DESC");
    return statement.collect(entryFrom);
}

QList<VocabularyEntry> LearningDao::dueWords(const QDateTime& now)
{
    // A word due exactly at `now` is included. countDue uses the same condition without the limit,
    // so its number can exceed the length of this list.
    SqliteStatement statement =
        m_database.connection().prepare(vocabularyColumns + "WHERE due_at <= ? ORDER BY due_at LIMIT ?");
    statement.bind(toMillis(now), 10);
    return statement.collect(entryFrom);
}

qint64 LearningDao::countDue(const QDateTime& now)
{
    SqliteStatement statement =
        m_database.connection().prepare("SELECT COUNT(*) AS n FROM vocabulary WHERE due_at <= ?");
    statement.bind(toMillis(now));
    statement.step();
    return statement.integer("n");
}

// Compares with the stored normalised form, so the caller passes the word already normalised, not
// as written.
std::optional<VocabularyEntry> LearningDao::findByNormalised(const QString& normalised)
{
    SqliteStatement statement = m_database.connection().prepare(vocabularyColumns + "WHERE normalised = ?");
    statement.bind(normalised);
    return statement.first(entryFrom);
}

void LearningDao::insertWord(const VocabularyEntry& entry)
{
    m_database.connection()
        .prepare("INSERT INTO vocabulary (id, document_id, word, normalised, context, note, box, due_at, reviews, "
                 "successes, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(entry.id, entry.documentId, entry.word, entry.normalised, entry.context, entry.note, entry.box,
              toMillis(entry.dueAt), entry.reviews, entry.successes, toMillis(entry.createdAt))
        .run();
}

// The word, its normalised form, its document and its creation time stay as inserted, whatever the
// entry holds. An unknown id matches no row and changes nothing.
void LearningDao::updateWord(const VocabularyEntry& entry)
{
    m_database.connection()
        .prepare("UPDATE vocabulary SET note = ?, context = ?, box = ?, due_at = ?, reviews = ?, successes = ? "
                 "WHERE id = ?")
        .bind(entry.note, entry.context, entry.box, toMillis(entry.dueAt), entry.reviews, entry.successes, entry.id)
        .run();
}

void LearningDao::deleteWord(const QString& id)
{
    m_database.connection().prepare("DELETE FROM vocabulary WHERE id = ?").bind(id).run();
}

} // namespace lirafon
