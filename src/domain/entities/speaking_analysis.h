#pragma once

#include "domain/entities/duration.h"

#include <QtGlobal>
#include <optional>

namespace lirafon {

// The metrics of one take, measured from its level samples alone.
struct SpeakingAnalysis
{
    // The take's length as measured by the speaking controller.
    Duration duration{0};
    // Words of the passage, 0 without a passage.
    qint64 words = 0;
    qint64 pauseCount = 0;
    Duration longestPause{0};
    // Every silent stretch before voice, pause or not.
    Duration totalPause{0};
    // Mean level of the voiced samples, 0 to 1.
    double meanLevel = 0;
    // Population standard deviation of the voiced samples' levels.
    double levelSpread = 0;
    // Regularity of the voice onsets, 0 to 1.
    double steadiness = 0;
    qint64 sampleCount = 0;

    std::optional<qint64> wordsPerMinute() const;
    double pausesPerMinute() const;
    // No sample at all, or shorter than 700 whole milliseconds.
    bool isEmpty() const;
};

// Words per minute rounded half away from zero, for at least one word over at least one whole
// second; none otherwise.
std::optional<qint64> wordsPerMinute(qint64 words, Duration duration);

} // namespace lirafon
