/*
 * Reduces a stream of samples to one peak level per window. The count and the peak carry over
 * between calls, so blocks need not line up with windows.
 */
#include "data/services/level_meter.h"

#include <algorithm>
#include <cmath>

namespace lirafon {

QList<double> LevelMeter::add(std::span<const float> samples)
{
    QList<double> levels;
    for (float sample : samples) {
        m_peak = std::max(m_peak, std::abs(sample));
        if (++m_counted == windowSamples) {
            levels.append(toDbfs(m_peak));
            m_counted = 0;
            m_peak = 0;
        }
    }
    return levels;
}

double LevelMeter::toDbfs(float peak)
{
    // Written as a negation so that NaN also gives the floor. A peak of 0.5 gives about -6.02.
    if (!(peak > 0))
        return floorDbfs;
    return std::max(floorDbfs, 20 * std::log10(double(peak)));
}

} // namespace lirafon
