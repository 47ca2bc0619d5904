/*
 * Derives a take's speaking rates and its emptiness from counts and a duration cut to whole
 * milliseconds, with the words-per-minute rule kept in one free function.
 */
#include "domain/entities/speaking_analysis.h"

namespace lirafon {

namespace {

qint64 wholeMillis(Duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

} // namespace

std::optional<qint64> wordsPerMinute(qint64 words, Duration duration)
{
    const qint64 millis = wholeMillis(duration);
    if (words <= 0 || millis < 1000)
        return std::nullopt;
    // round(words × 60000 / millis) in integers, so that exact halves go up.
    const qint64 numerator = words * 60'000;
    // Adding half the divisor rounds the quotient: 1 word in 8000 ms is 7.5, computed as 128000 /
    // 16000 = 8.
    return (2 * numerator + millis) / (2 * millis);
}

std::optional<qint64> SpeakingAnalysis::wordsPerMinute() const
{
    // Without the qualifier, the name would find this member, which takes no arguments.
    return lirafon::wordsPerMinute(words, duration);
}

double SpeakingAnalysis::pausesPerMinute() const
{
    const qint64 millis = wholeMillis(duration);
    if (millis < 1)
        return 0;
    return double(pauseCount) * 60'000.0 / double(millis);
}

bool SpeakingAnalysis::isEmpty() const
{
    return sampleCount == 0 || wholeMillis(duration) < 700;
}

} // namespace lirafon
