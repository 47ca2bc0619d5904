#pragma once

#include "domain/entities/duration.h"
#include "domain/entities/reading_stats.h"
#include "domain/entities/vocabulary_entry.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

class AppDatabase;

// Listening sessions and vocabulary, with the reading progress read from the saved positions.
// SQLite errors pass unchanged.
class LearningDao
{
public:
    explicit LearningDao(AppDatabase& database) : m_database(database) {}

    struct Totals
    {
        Duration time{0};
        qint64 words = 0;
    };
    struct Progress
    {
        qint64 started = 0;
        qint64 finished = 0;
    };

    // Stores the session in whole seconds. Nothing is stored for a document that no longer exists.
    void insertSession(const ReadingSession& session);
    // The time of the sessions started in [from, to).
    Duration totalsBetween(const QDateTime& from, const QDateTime& to);
    Totals grandTotals();
    // Documents with a saved position, and those whose position reached 98 % of their text.
    Progress documentProgress();
    // The distinct local days with a session, newest first, at most 400.
    QList<QDate> activeDays();

    // Newest first.
    QList<VocabularyEntry> allWords();
    // At most 10 entries due at `now`, earliest due first.
    QList<VocabularyEntry> dueWords(const QDateTime& now);
    qint64 countDue(const QDateTime& now);
    std::optional<VocabularyEntry> findByNormalised(const QString& normalised);
    void insertWord(const VocabularyEntry& entry);
    // Stores the note, context, box, due time and review counts.
    void updateWord(const VocabularyEntry& entry);
    void deleteWord(const QString& id);

    static constexpr int maxActiveDays = 400;

private:
    AppDatabase& m_database;
};

} // namespace lirafon
