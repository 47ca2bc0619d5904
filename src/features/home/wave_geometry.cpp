/*
 * Computes the wave's bars from the area and the animation value alone, holding no state.
 */
#include "features/home/wave_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lirafon::WaveGeometry {

QList<QRectF> bars(QSizeF size, double t)
{
    const double slot = size.width() / barCount;
    // An area 280 wide has slots of 10 and bars of 4.5; from about 373 on, bars stay at 6.
    const double width = std::min(0.45 * slot, 6.0);
    QList<QRectF> result;
    result.reserve(barCount);
    for (int i = 0; i < barCount; ++i) {
        const double phase = 0.42 * i + 2 * std::numbers::pi * t;
        // Between 0 and 1, so a bar takes from 16% to 100% of the height.
        const double amplitude = std::abs(0.5 * std::sin(phase) + 0.5 * std::sin(phase / 2));
        const double height = (0.16 + 0.84 * amplitude) * size.height();
        result.append(QRectF(i * slot + (slot - width) / 2, (size.height() - height) / 2, width, height));
    }
    return result;
}

} // namespace lirafon::WaveGeometry
