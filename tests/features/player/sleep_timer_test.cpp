/*
 * Runs a sleep timer on a virtual clock, counting how often it fires and how often it signals a
 * change. It has two exclusive modes, a countdown and the end of the chapter. Starting one
 * replaces what ran before, and firing returns the timer to no mode.
 */
#include "features/player/sleep_timer.h"
#include "support/virtual_clock.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

class SleepTimerTest : public testing::Test
{
public:
    SleepTimerTest()
    {
        QObject::connect(&timer, &SleepTimer::changed, &timer, [this] { ++changes; });
    }

    test::VirtualClock clock;
    int elapsed = 0;
    int changes = 0;
    SleepTimer timer{clock, [this] { ++elapsed; }};
};

} // namespace

TEST_F(SleepTimerTest, ExtendKeepsTickingAndRecordsTheTimeLeft)
{
    timer.startAfter(15min);
    clock.advance((15min - 70s) / 1ms);
    ASSERT_EQ(timer.remaining(), Duration(70s));
    // Five minutes are added to the 70 seconds left, and the sum, 370 seconds, also becomes the
    // new duration instead of 15 + 5 minutes.
    timer.extend();
    EXPECT_EQ(timer.remaining(), Duration(6min + 10s));
    EXPECT_EQ(timer.duration(), Duration(6min + 10s));
    EXPECT_EQ(timer.durationMs(), 370'000);
    clock.advance(10'000);
    EXPECT_EQ(timer.remaining(), Duration(6min));
    EXPECT_EQ(elapsed, 0);
    clock.advance(360'000);
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(timer.mode(), SleepTimer::Mode::none);
    EXPECT_EQ(timer.remaining(), std::nullopt);
}

TEST_F(SleepTimerTest, WithoutATimerExtendAndCancelDoNothing)
{
    timer.extend();
    timer.cancel();
    timer.startAtChapterEnd();
    timer.extend();
    // The one change comes from starting the chapter-end mode, which has no time left that could
    // be extended.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(timer.remaining(), std::nullopt);
}

TEST_F(SleepTimerTest, TheChapterEndModeFiresOnTheNextChapterChange)
{
    timer.onChapterChanged();
    EXPECT_EQ(elapsed, 0);
    timer.startAfter(5min);
    timer.startAtChapterEnd();
    // The countdown's ticker is gone.
    clock.advance(600'000);
    EXPECT_EQ(elapsed, 0);
    timer.onChapterChanged();
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(timer.modeName(), u"none"_qs);
    timer.onChapterChanged();
    EXPECT_EQ(elapsed, 1);
}

TEST_F(SleepTimerTest, ARestartedCountdownStartsFromItsNewLength)
{
    timer.startAfter(5min);
    clock.advance(200'000);
    timer.startAfter(5min);
    clock.advance(200'000);
    // 400 seconds have passed since the first start, so its countdown would have fired had the
    // second not replaced it.
    EXPECT_EQ(timer.remaining(), Duration(100s));
    timer.dispose();
    clock.advance(200'000);
    EXPECT_EQ(elapsed, 0);
}
