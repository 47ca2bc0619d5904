#pragma once

#include "core/utils/row_ids.h"
#include "data/local/learning_dao.h"
#include "domain/entities/reading_stats.h"
#include "domain/entities/vocabulary_entry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

class AppDatabase;
class Clock;

// A listening session as the player hands it over.
struct SessionRecord
{
    QString documentId;
    QDateTime startedAt;
    QDateTime endedAt;
    qint64 wordsRead = 0;
    bool listened = true;
};

// Listening sessions with their statistics, and the vocabulary with its review schedule.
// SQLite errors pass unchanged.
class LearningRepository
{
public:
    LearningRepository(AppDatabase& database, const Clock& clock);

    // Keeps a session that lasted at least 5 whole seconds and whose document still exists.
    void recordSession(const SessionRecord& session);
    // Today, the last seven days, the totals, the streak and the documents started and finished.
    ReadingStats stats();

    QList<VocabularyEntry> allWords() { return m_dao.allWords(); }
    // At most 10 words due now.
    QList<VocabularyEntry> dueWords();
    qint64 countDue();
    // The stored twin of the word when there is one (its missing context filled in), else a new
    // entry due at once.
    VocabularyEntry addWord(const QString& word, const std::optional<QString>& context,
                            const std::optional<QString>& note);
    // Moves the word one box up or down and schedules its next review.
    VocabularyEntry review(const VocabularyEntry& entry, bool correct);
    // A none note keeps the stored one.
    void editWord(const VocabularyEntry& entry, const std::optional<QString>& note);
    void deleteWord(const QString& id) { m_dao.deleteWord(id); }

    static constexpr Duration shortestSession = std::chrono::seconds(5);

private:
    // Consecutive active days ending today, or yesterday while today has no session yet.
    qint64 streak(const QDate& today);

    LearningDao m_dao;
    const Clock& m_clock;
    RowIdGenerator m_ids;
};

} // namespace lirafon
