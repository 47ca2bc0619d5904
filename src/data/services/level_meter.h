#pragma once

#include <QList>
#include <span>

namespace lirafon {

// The microphone level while a take is recorded: the peak of each window of 7,056 samples
// (160 ms at 44,100 Hz) in dBFS, never below -160.
class LevelMeter
{
public:
    static constexpr qsizetype windowSamples = 7'056;
    static constexpr double floorDbfs = -160;

    // The levels of the windows that these samples complete, in order.
    QList<double> add(std::span<const float> samples);

    static double toDbfs(float peak);

private:
    qsizetype m_counted = 0;
    float m_peak = 0;
};

} // namespace lirafon
