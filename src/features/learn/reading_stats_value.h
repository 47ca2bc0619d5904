#pragma once

#include "domain/entities/reading_stats.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// One day of the week chart as the views read it.
struct DailyActivityValue
{
    Q_GADGET
    QML_VALUE_TYPE(dailyActivity)
    // The local midnight that starts the day.
    Q_PROPERTY(QDateTime day MEMBER day CONSTANT)
    Q_PROPERTY(qint64 durationMs MEMBER durationMs CONSTANT)

public:
    QDateTime day;
    qint64 durationMs = 0;
};

// The listening statistics as the views read them; times in milliseconds.
struct ReadingStatsValue
{
    Q_GADGET
    QML_VALUE_TYPE(readingStats)
    Q_PROPERTY(qint64 todayMs MEMBER todayMs CONSTANT)
    // Seven dailyActivity values, oldest first, today last; empty before the first load.
    Q_PROPERTY(QVariantList week MEMBER week CONSTANT)
    Q_PROPERTY(qint64 totalTimeMs MEMBER totalTimeMs CONSTANT)
    Q_PROPERTY(qint64 totalWords MEMBER totalWords CONSTANT)
    // Consecutive active days ending today, or yesterday while today has none yet.
    Q_PROPERTY(qint64 streak MEMBER streak CONSTANT)
    Q_PROPERTY(qint64 documentsStarted MEMBER documentsStarted CONSTANT)
    Q_PROPERTY(qint64 documentsFinished MEMBER documentsFinished CONSTANT)

public:
    static ReadingStatsValue of(const ReadingStats& stats);

    qint64 todayMs = 0;
    QVariantList week;
    qint64 totalTimeMs = 0;
    qint64 totalWords = 0;
    qint64 streak = 0;
    qint64 documentsStarted = 0;
    qint64 documentsFinished = 0;
};

} // namespace lirafon
