/*
 * Checks the duration label of a take at the edges of a minute and past an hour.
 */
#include "features/speak/take_value.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(TakeValue, TheReviewsDurationLabelCountsMinutesWithoutHours)
{
    // 3725 seconds are 62 × 60 + 5.
    const std::pair<int, const char*> cases[] = {
        {0, "0 s"}, {59, "59 s"}, {60, "1 min 00 s"}, {75, "1 min 15 s"}, {3725, "62 min 05 s"}};
    for (const auto& [seconds, label] : cases) {
        VoiceRecording take;
        take.duration = std::chrono::seconds(seconds);
        EXPECT_EQ(TakeValue(take).durationLabel(), QString::fromUtf8(label)) << seconds;
    }
}
