/*
 * Feeds short level sequences to SpeechMetrics::analyse and checks the figures that come out. Each
 * level stands for 160 ms, so silent runs turn into pause times whatever duration is passed in.
 * Samples below a threshold taken from the median count as silent; the voiced rest gives the mean
 * level, the spread and the onsets behind the steadiness. run() and joined() build the longer
 * sequences.
 */
#include "core/utils/speech_metrics.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

SpeakingAnalysis analyse(const std::vector<double>& levels, Duration duration = 10s, qint64 words = 0)
{
    return SpeechMetrics::analyse(duration, levels, words);
}

// n samples of one level.
std::vector<double> run(std::size_t n, double level)
{
    return std::vector<double>(n, level);
}

std::vector<double> joined(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST(SpeechMetrics, NoSampleGivesTheEmptyAnalysis)
{
    // The 5 s and 40 words given here are dropped too: without samples the fields checked below
    // are all zero.
    const SpeakingAnalysis analysis = analyse({}, 5s, 40);
    EXPECT_EQ(analysis.duration, 0s);
    EXPECT_EQ(analysis.words, 0);
    EXPECT_EQ(analysis.sampleCount, 0);
    EXPECT_TRUE(analysis.isEmpty());
}

TEST(SpeechMetrics, OnePauseBetweenVoice)
{
    const SpeakingAnalysis analysis = analyse({0.5, 0.5, 0, 0, 0, 0.5}, 2s, 7);
    EXPECT_EQ(analysis.pauseCount, 1);
    // Three silent samples of 160 ms; the 2 s of the take play no part.
    EXPECT_EQ(analysis.longestPause, 480ms);
    EXPECT_EQ(analysis.totalPause, 480ms);
    EXPECT_DOUBLE_EQ(analysis.meanLevel, 0.5);
    EXPECT_DOUBLE_EQ(analysis.levelSpread, 0);
    EXPECT_DOUBLE_EQ(analysis.steadiness, 0); // two onsets only
    EXPECT_EQ(analysis.duration, 2s);
    EXPECT_EQ(analysis.words, 7);
    EXPECT_EQ(analysis.sampleCount, 6);
}

TEST(SpeechMetrics, SilentRunsCountByWhereTheyStand)
{
    struct Case
    {
        const char* what;
        std::vector<double> levels;
        qint64 pauses;
        Duration longest;
        Duration total;
    };
    // Three samples make a pause, yet a shorter run still adds to the total once voice follows it.
    // In the case with several pauses the silent runs are 3, 9 and 1 long: two pauses, the longest
    // 9 × 160 = 1440 ms, and a total of 13 × 160 = 2080 ms.
    const std::vector<Case> cases = {
        {"two silent samples are no pause", joined({run(4, 0.6), run(2, 0), run(4, 0.6)}), 0, 0ms, 320ms},
        {"silence at the end is never closed", joined({run(4, 0.6), run(10, 0)}), 0, 0ms, 0ms},
        {"silence at the start counts", joined({run(5, 0), run(4, 0.6)}), 1, 800ms, 800ms},
        {"the longest of several pauses",
         joined({run(3, 0.6), run(3, 0), run(3, 0.6), run(9, 0), run(3, 0.6), run(1, 0), run(3, 0.6)}), 2, 1440ms,
         2080ms},
        {"steady speech", run(50, 0.5), 0, 0ms, 0ms},
        {"digital silence", run(50, 0), 0, 0ms, 0ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpeakingAnalysis analysis = analyse(c.levels);
        EXPECT_EQ(analysis.pauseCount, c.pauses);
        EXPECT_EQ(analysis.longestPause, c.longest);
        EXPECT_EQ(analysis.totalPause, c.total);
    }
}

TEST(SpeechMetrics, ThresholdFollowsTheMedian)
{
    // Median 0.5 gives the threshold 0.2: the samples at 0.15 are silent, 0.2 is voiced.
    const SpeakingAnalysis analysis = analyse({0.5, 0.5, 0.5, 0.15, 0.15, 0.15, 0.2, 0.5, 0.5, 0.5});
    EXPECT_EQ(analysis.pauseCount, 1);
    // The mean runs over the seven voiced samples; counting 0.2 as silent would make it 0.5.
    EXPECT_DOUBLE_EQ(analysis.meanLevel, (0.5 * 6 + 0.2) / 7);

    // An even count takes the mean of the two middle values: (0.1 + 0.9) / 2 × 0.4 = 0.2.
    EXPECT_DOUBLE_EQ(analyse({0.1, 0.1, 0.9, 0.9}).meanLevel, 0.9);

    const SpeakingAnalysis silent = analyse(run(20, 0));
    EXPECT_EQ(silent.meanLevel, 0);
    EXPECT_EQ(silent.levelSpread, 0);
    EXPECT_EQ(silent.pauseCount, 0);
    EXPECT_EQ(silent.sampleCount, 20);
    // The floor of 0.08 applies when the median is low.
    EXPECT_DOUBLE_EQ(analyse({0.07, 0.08, 0.0, 0.0, 0.0}).meanLevel, 0.08);
}

TEST(SpeechMetrics, LevelsOutOfRangeAreClampedAndNonFiniteOnesIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const SpeakingAnalysis clamped = analyse({-0.5, 1.5, 1.5});
    EXPECT_DOUBLE_EQ(clamped.meanLevel, 1.0);
    // -0.5 becomes 0, a single silent sample: too short for a pause, but 160 ms of the total.
    EXPECT_EQ(clamped.totalPause, 160ms);

    // An infinity is dropped, not clamped to 1, so three of the seven values remain.
    const SpeakingAnalysis withNonFinite = analyse({0.5, nan, 0.5, inf, -inf, 0.3, nan});
    const SpeakingAnalysis finiteOnly = analyse({0.5, 0.5, 0.3});
    EXPECT_EQ(withNonFinite.sampleCount, 3);
    EXPECT_DOUBLE_EQ(withNonFinite.meanLevel, finiteOnly.meanLevel);
    EXPECT_DOUBLE_EQ(withNonFinite.levelSpread, finiteOnly.levelSpread);
    EXPECT_TRUE(analyse({nan, nan}).isEmpty());
}

TEST(SpeechMetrics, SpreadIsThePopulationDeviationOfVoicedSamples)
{
    const SpeakingAnalysis analysis = analyse({0.4, 0.6, 0.0, 0.4, 0.6});
    EXPECT_DOUBLE_EQ(analysis.meanLevel, 0.5);
    // Each voiced sample lies 0.1 from the mean; dividing by n − 1 instead of n would give about
    // 0.115.
    EXPECT_NEAR(analysis.levelSpread, 0.1, 1e-12);
    EXPECT_EQ(analyse({0.0, 0.7, 0.0}).levelSpread, 0); // one voiced sample
}

TEST(SpeechMetrics, SteadinessMeasuresRegularOnsets)
{
    // Onsets every 4 samples: a perfect cadence.
    std::vector<double> regular;
    // Six onsets, at samples 0, 4 and so on up to 20, give five equal gaps: no deviation, so the
    // steadiness is 1 − 0 / 4.
    for (int beat = 0; beat < 6; ++beat)
        regular = joined({regular, run(2, 0.7), run(2, 0)});
    EXPECT_DOUBLE_EQ(analyse(regular).steadiness, 1.0);

    // Gaps 2 and 6: mean 4, deviation 2, steadiness 0.5.
    const auto uneven = joined({run(1, 0.7), run(1, 0), run(1, 0.7), run(5, 0), run(1, 0.7)});
    // 1 − 2 / 4. Gaps run from onset to onset, here at samples 0, 2 and 8.
    EXPECT_DOUBLE_EQ(analyse(uneven).steadiness, 0.5);

    // Gaps 2 and 18: mean 10, deviation 8.
    EXPECT_DOUBLE_EQ(analyse(joined({run(1, 0.7), run(1, 0), run(1, 0.7), run(17, 0), run(1, 0.7)})).steadiness, 0.2);

    // Gaps 2, 2, 2 and 50: the deviation exceeds the mean, clamped to 0.
    const std::vector<double> beat = {0.7, 0};
    const auto wild = joined({beat, beat, beat, run(1, 0.7), run(49, 0), run(1, 0.7)});
    // Mean 14 and deviation about 20.8 would otherwise give a negative value.
    EXPECT_EQ(analyse(wild).steadiness, 0.0);
}
