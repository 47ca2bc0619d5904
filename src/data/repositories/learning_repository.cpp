/*
 * Records listening sessions, computes reading statistics from them and keeps the vocabulary's
 * review state. The rows go through one DAO, while the current time and the ids of new rows come
 * from the injected clock. Reviewing or editing a word changes a copy of the entry passed in,
 * without reading the stored row again, so the caller should hand over a current entry.
 */
#include "data/repositories/learning_repository.h"

#include "core/utils/clock.h"
#include "core/utils/french_words.h"
#include "core/utils/white_space.h"

#include <QSet>

namespace lirafon {

LearningRepository::LearningRepository(AppDatabase& database, const Clock& clock)
    : m_dao(database), m_clock(clock), m_ids(clock)
{}

void LearningRepository::recordSession(const SessionRecord& session)
{
    const Duration duration = std::chrono::milliseconds(session.startedAt.msecsTo(session.endedAt));
    // The cast drops the fraction: 4,999 ms counts as 4 seconds and is not kept, while 5,000 ms
    // is. An end before the start gives a negative duration and is dropped too.
    if (std::chrono::duration_cast<std::chrono::seconds>(duration) < shortestSession)
        return;
    m_dao.insertSession({m_ids.next(), session.documentId, session.startedAt, session.endedAt, duration,
                         session.wordsRead, session.listened});
}

ReadingStats LearningRepository::stats()
{
    // Days are calendar days from local midnight to local midnight, so a day with a
    // daylight-saving change has its 23 or 25 hours.
    const QDate today = m_clock.now().date();
    ReadingStats stats;
    // Goes from six days ago to today. The order matters: today's figure is taken from the last
    // element below.
    for (int back = 6; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        stats.week.append({day.startOfDay(), m_dao.totalsBetween(day.startOfDay(), day.addDays(1).startOfDay())});
    }
    const LearningDao::Totals totals = m_dao.grandTotals();
    stats.totalTime = totals.time;
    stats.totalWords = totals.words;
    const LearningDao::Progress progress = m_dao.documentProgress();
    stats.documentsStarted = progress.started;
    stats.documentsFinished = progress.finished;
    stats.today = stats.week.last().duration;
    stats.streak = streak(today);
    return stats;
}

qint64 LearningRepository::streak(const QDate& today)
{
    const QList<QDate> days = m_dao.activeDays();
    const QSet<QDate> active(days.begin(), days.end());
    // A day without a session yet does not end the streak. With sessions on the 3rd and 4th and
    // today the 5th, counting starts at the 4th and gives 2. When neither today nor yesterday is
    // active, the loop never runs and the result is 0.
    QDate day = active.contains(today) ? today : today.addDays(-1);
    qint64 count = 0;
    while (active.contains(day)) {
        ++count;
        day = day.addDays(-1);
    }
    return count;
}

QList<VocabularyEntry> LearningRepository::dueWords()
{
    return m_dao.dueWords(m_clock.now());
}

qint64 LearningRepository::countDue()
{
    return m_dao.countDue(m_clock.now());
}

VocabularyEntry LearningRepository::addWord(const QString& word, const std::optional<QString>& context,
                                            const std::optional<QString>& note)
{
    const QString trimmed = WhiteSpace::trimmed(word);
    const QString normalised = FrenchWords::fold(trimmed);
    // The folded form decides what counts as the same word. A stored twin keeps its own context
    // and note: the new context only fills a missing one, and the new note is not used.
    if (const std::optional<VocabularyEntry> stored = m_dao.findByNormalised(normalised)) {
        if (stored->context)
            return *stored;
        VocabularyEntry::Changes fill;
        fill.context = context;
        const VocabularyEntry filled = stored->copyWith(fill);
        m_dao.updateWord(filled);
        return filled;
    }
    const QDateTime now = m_clock.now();
    VocabularyEntry entry;
    entry.id = m_ids.next();
    entry.word = trimmed;
    entry.normalised = normalised;
    entry.context = context;
    entry.note = note;
    entry.dueAt = now;
    entry.createdAt = now;
    m_dao.insertWord(entry);
    return entry;
}

VocabularyEntry LearningRepository::review(const VocabularyEntry& entry, bool correct)
{
    const VocabularySchedule::Step step = VocabularySchedule::next(entry.box, correct, m_clock.now());
    VocabularyEntry::Changes changes;
    changes.box = step.box;
    changes.dueAt = step.dueAt;
    changes.reviews = entry.reviews + 1;
    changes.successes = entry.successes + (correct ? 1 : 0);
    const VocabularyEntry reviewed = entry.copyWith(changes);
    m_dao.updateWord(reviewed);
    return reviewed;
}

void LearningRepository::editWord(const VocabularyEntry& entry, const std::optional<QString>& note)
{
    VocabularyEntry::Changes changes;
    changes.note = note;
    m_dao.updateWord(entry.copyWith(changes));
}

} // namespace lirafon
