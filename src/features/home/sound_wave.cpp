#include "features/home/sound_wave.h"

#include "features/home/wave_geometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace lirafon {

SoundWave::SoundWave(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SoundWave::paint(QPainter* painter)
{
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    painter->setRenderHint(QPainter::Antialiasing);
    // Bar by bar: the bars never overlap, and a fill as small as one bar stays on this thread
    // (the raster engine spreads a fill of many spans over a pool of new threads).
    for (const QRectF& bar : WaveGeometry::bars(size(), m_value)) {
        QPainterPath shape;
        shape.addRoundedRect(bar, bar.width() / 2, bar.width() / 2);
        painter->fillPath(shape, gradient);
    }
}

void SoundWave::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    update();
}

void SoundWave::setStartColor(const QColor& color)
{
    if (color == m_startColor)
        return;
    m_startColor = color;
    emit gradientChanged();
    update();
}

void SoundWave::setEndColor(const QColor& color)
{
    if (color == m_endColor)
        return;
    m_endColor = color;
    emit gradientChanged();
    update();
}

} // namespace lirafon
