/*
 * Turns the level samples of a take into pause, volume and rhythm figures. Samples are cleaned
 * first, then a threshold taken from their median splits them into voice and silence. One pass
 * collects the voiced levels, the silent runs and the onsets, the positions where voice starts
 * again, and the helpers reduce these to means, deviations and a steadiness score. Everything is
 * local to the call.
 */
#include "core/utils/speech_metrics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lirafon::SpeechMetrics {

namespace {

// A closed silent run of at least this many samples (480 ms) is a pause.
constexpr qsizetype pauseSamples = 3;

// Takes its own copy to sort. The list must not be empty: with no values the even branch would
// index before the start.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

struct Spread
{
    double mean = 0;
    double deviation = 0;
};

// Mean and population standard deviation.
Spread spreadOf(const std::vector<double>& values)
{
    Spread spread;
    if (values.empty())
        return spread;
    for (double value : values)
        spread.mean += value;
    spread.mean /= double(values.size());
    double squares = 0;
    for (double value : values)
        squares += (value - spread.mean) * (value - spread.mean);
    spread.deviation = std::sqrt(squares / double(values.size()));
    return spread;
}

// One minus the deviation of the gaps relative to their mean, so the score does not depend on
// tempo. Onsets 0, 2, 8 give gaps 2 and 6, mean 4, deviation 2, hence 0.5; equal gaps give 1.
// Fewer than three onsets leave no two gaps to compare and score 0.
double steadinessOf(const std::vector<qsizetype>& onsets)
{
    if (onsets.size() < 3)
        return 0;
    std::vector<double> gaps;
    gaps.reserve(onsets.size() - 1);
    for (std::size_t i = 1; i < onsets.size(); ++i)
        gaps.push_back(double(onsets[i] - onsets[i - 1]));
    const Spread spread = spreadOf(gaps);
    if (spread.mean <= 0)
        return 0;
    return std::clamp(1 - spread.deviation / spread.mean, 0.0, 1.0);
}

} // namespace

SpeakingAnalysis analyse(Duration duration, std::span<const double> levels, qint64 words)
{
    std::vector<double> samples;
    samples.reserve(levels.size());
    for (double level : levels) {
        if (std::isfinite(level))
            samples.push_back(std::clamp(level, 0.0, 1.0));
    }
    // A take without usable samples gives a default analysis, which carries neither the duration
    // nor the words passed in.
    if (samples.empty())
        return {};

    // The threshold follows the loudness of the take but has a floor: a median of 0.5 gives 0.2,
    // while 0.1 would give 0.04 and is raised to 0.08.
    const double threshold = std::max(0.08, 0.4 * median(samples));

    std::vector<double> voiced;
    std::vector<qsizetype> onsets;
    qsizetype silentRun = 0;
    qsizetype pauseCount = 0;
    qsizetype longestPause = 0;
    qsizetype totalPause = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (samples[index] < threshold) {
            ++silentRun;
            continue;
        }
        voiced.push_back(samples[index]);
        if (index == 0 || silentRun > 0)
            onsets.push_back(qsizetype(index));
        // A silent run is closed by the voice that follows it; one at the end stays open.
        totalPause += silentRun;
        // Shorter runs are part of the total above but are not counted as pauses. With closed runs
        // of 2 and 4 samples the total is 6, the count 1 and the longest 4.
        if (silentRun >= pauseSamples) {
            ++pauseCount;
            longestPause = std::max(longestPause, silentRun);
        }
        silentRun = 0;
    }

    SpeakingAnalysis analysis;
    analysis.duration = duration;
    analysis.words = words;
    analysis.pauseCount = pauseCount;
    analysis.longestPause = longestPause * samplePeriod;
    analysis.totalPause = totalPause * samplePeriod;
    const Spread level = spreadOf(voiced);
    analysis.meanLevel = level.mean;
    analysis.levelSpread = voiced.size() >= 2 ? level.deviation : 0;
    analysis.steadiness = steadinessOf(onsets);
    analysis.sampleCount = qsizetype(samples.size());
    return analysis;
}

} // namespace lirafon::SpeechMetrics
