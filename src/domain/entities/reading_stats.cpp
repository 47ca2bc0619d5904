/*
 * Computes how much of a listening goal today's time has reached.
 */
#include "domain/entities/reading_stats.h"

#include <algorithm>

namespace lirafon {

double ReadingStats::progressToward(Duration goal) const
{
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    const qint64 goalSeconds = duration_cast<seconds>(goal).count();
    // Keeps the divisor positive: a goal of 900 ms is cut to 0 seconds.
    if (goalSeconds < 1)
        return 0.0;
    const double ratio = double(duration_cast<seconds>(today).count()) / double(goalSeconds);
    return std::clamp(ratio, 0.0, 1.0);
}

} // namespace lirafon
