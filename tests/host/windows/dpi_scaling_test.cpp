/*
 * Checks the scaling of logical pixels to a monitor's DPI, where 96 DPI leaves a value as it is
 * and fractions are cut off. Each row of the table runs as a test of its own.
 */
#include "dpi_scaling.h"

#include <gtest/gtest.h>
#include <ostream>

using lirafon::host::scaleForDpi;

namespace {

struct Scaled
{
    unsigned dpi;
    int origin; // of 10 logical pixels
    int width;  // of 1280
    int height; // of 720
};

// GoogleTest finds this by argument type and prints it for the row.
void PrintTo(const Scaled& scaled, std::ostream* out)
{
    *out << scaled.dpi << " DPI";
}

class DpiScalingTest : public testing::TestWithParam<Scaled>
{};

TEST_P(DpiScalingTest, ScalesTheOpeningFrameAndTruncates)
{
    const Scaled expected = GetParam();
    EXPECT_EQ(scaleForDpi(10, expected.dpi), expected.origin);
    EXPECT_EQ(scaleForDpi(1280, expected.dpi), expected.width);
    EXPECT_EQ(scaleForDpi(720, expected.dpi), expected.height);
}

// At 168 DPI, 10 × 1.75 = 17.5 must give 17, where rounding would give 18.
INSTANTIATE_TEST_SUITE_P(Monitors, DpiScalingTest,
                         testing::Values(Scaled{96, 10, 1280, 720}, Scaled{120, 12, 1600, 900},
                                         Scaled{144, 15, 1920, 1080}, Scaled{168, 17, 2240, 1260},
                                         // 10 × 1.1458 = 11.46, 1280 × 1.1458 = 1466.67, 720 × 1.1458 = 825
                                         Scaled{110, 11, 1466, 825}));

} // namespace
