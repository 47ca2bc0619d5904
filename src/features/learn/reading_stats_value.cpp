/*
 * Copies the listening statistics into a value the views can read, with durations as whole
 * milliseconds.
 */
#include "features/learn/reading_stats_value.h"

namespace lirafon {

namespace {

qint64 milliseconds(Duration d)
{
    // The cast cuts toward zero, so a fraction of a millisecond is dropped, not rounded.
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

} // namespace

ReadingStatsValue ReadingStatsValue::of(const ReadingStats& stats)
{
    ReadingStatsValue value;
    value.todayMs = milliseconds(stats.today);
    // Keeps the order of the source week.
    for (const DailyActivity& day : stats.week)
        value.week.append(QVariant::fromValue(DailyActivityValue{day.day, milliseconds(day.duration)}));
    value.totalTimeMs = milliseconds(stats.totalTime);
    value.totalWords = stats.totalWords;
    value.streak = stats.streak;
    value.documentsStarted = stats.documentsStarted;
    value.documentsFinished = stats.documentsFinished;
    return value;
}

} // namespace lirafon
