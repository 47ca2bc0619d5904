#pragma once

#include "domain/entities/feedback_point.h"
#include "domain/entities/practice_focus.h"
#include "domain/entities/speaking_analysis.h"

#include <QList>

namespace lirafon {

// The remarks on a take for the chosen focus: level, pace, pauses, volume variation, cadence
// (slam only) and a closing note; none for an empty analysis.
QList<FeedbackPoint> review(PracticeFocus focus, const SpeakingAnalysis& analysis);

} // namespace lirafon
