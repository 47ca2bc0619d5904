/*
 * Checks the rectangles computed for the wave's 28 bars, first against worked values, then for the
 * bounds they must keep at several moments.
 */
#include "features/home/wave_geometry.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(WaveGeometry, PlacesEachBarByItsPhase)
{
    struct Case
    {
        QSizeF size;
        double t;
        int bar;
        QRectF rect;
    };
    // In the first case 280 over 28 bars gives slots of 10: a bar 4.5 wide starts at (10 - 4.5) /
    // 2 = 2.75. At 560 the slots are 20 wide and the cap of 6 applies, so bar 27 starts at 540 + 7
    // = 547.
    const Case cases[] = {
        // At rest the first bar is at its lowest: 16 % of the height.
        {{280, 72}, 0, 0, {2.75, 30.24, 4.5, 11.52}},
        {{280, 72}, 0.25, 0, {2.75, 4.4285, 4.5, 63.1429}},
        // Bars are at most 6 wide, centred in their slot.
        {{560, 72}, 0, 27, {547, 7.3068, 6, 57.3864}},
        {{560, 72}, 0.3, 10, {207, 28.7585, 6, 14.4830}},
        {{100, 72}, 0.5, 5, {18.8393, 24.7115, 1.6071, 22.5769}},
    };
    for (const Case& c : cases) {
        const QList<QRectF> bars = WaveGeometry::bars(c.size, c.t);
        // Fatal, because the index below needs the full list.
        ASSERT_EQ(bars.size(), 28);
        const QRectF bar = bars[c.bar];
        EXPECT_NEAR(bar.x(), c.rect.x(), 1e-3) << c.bar << " at " << c.t;
        EXPECT_NEAR(bar.y(), c.rect.y(), 1e-3) << c.bar << " at " << c.t;
        EXPECT_NEAR(bar.width(), c.rect.width(), 1e-3) << c.bar << " at " << c.t;
        EXPECT_NEAR(bar.height(), c.rect.height(), 1e-3) << c.bar << " at " << c.t;
    }
}

TEST(WaveGeometry, StaysInsideItsAreaCentredVertically)
{
    const QSizeF size(360, 72);
    for (double t : {0.0, 0.13, 0.3, 0.77}) {
        const QList<QRectF> bars = WaveGeometry::bars(size, t);
        for (const QRectF& bar : bars) {
            EXPECT_TRUE(QRectF(QPointF(), size).contains(bar)) << t;
            EXPECT_NEAR(bar.center().y(), 36, 1e-9);
            EXPECT_GE(bar.height(), 0.16 * 72 - 1e-9);
        }
    }
    // A zero area still gives a first bar, and that bar is empty.
    EXPECT_TRUE(WaveGeometry::bars(QSizeF(0, 0), 0.5).first().isEmpty());
}
