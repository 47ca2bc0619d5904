#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace lirafon::WaveGeometry {

inline constexpr int barCount = 28;

// The bars of the home screen's sound wave in an area of that size at animation value t (0 to
// 1 over one turn), left to right, each centred vertically; their ends are rounded by half their
// width.
QList<QRectF> bars(QSizeF size, double t);

} // namespace lirafon::WaveGeometry
