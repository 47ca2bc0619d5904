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
    QPainterPath wave;
    for (const QRectF& bar : WaveGeometry::bars(size(), m_value))
        wave.addRoundedRect(bar, bar.width() / 2, bar.width() / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(wave, gradient);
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
