#pragma once

#include "domain/entities/duration.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lirafon {

// One listening session.
struct ReadingSession
{
    QString id;
    QString documentId;
    QDateTime startedAt;
    QDateTime endedAt;
    // endedAt minus startedAt; stored in whole seconds.
    Duration duration{0};
    qint64 wordsRead = 0;
    // The text was spoken aloud.
    bool listened = false;
};

// One day of the week chart.
struct DailyActivity
{
    // The local midnight that starts the day.
    QDateTime day;
    Duration duration{0};
};

// The listening statistics of the learn screen. The default value is the empty statistics
// shown before the first load.
struct ReadingStats
{
    Duration today{0};
    // Seven days, oldest first, the last one today.
    QList<DailyActivity> week;
    Duration totalTime{0};
    qint64 totalWords = 0;
    qint64 streak = 0;
    qint64 documentsStarted = 0;
    qint64 documentsFinished = 0;

    bool hasMetGoal(Duration goal) const { return today >= goal; }
    // Whole seconds of today over whole seconds of the goal, within [0, 1]; 0 below one second.
    double progressToward(Duration goal) const;
};

} // namespace lirafon
