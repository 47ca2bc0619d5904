#pragma once

#include "domain/entities/duration.h"
#include "domain/entities/speaking_analysis.h"

#include <span>

namespace lirafon::SpeechMetrics {

// The period of the level samples.
inline constexpr Duration samplePeriod = std::chrono::milliseconds(160);

// Measures a take from its level samples, in recording order, each meant to lie in [0, 1].
// Samples outside the range count as 0 or 1; samples that are not finite numbers are ignored.
SpeakingAnalysis analyse(Duration duration, std::span<const double> levels, qint64 words);

} // namespace lirafon::SpeechMetrics
