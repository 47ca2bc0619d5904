/*
 * Paints a rounded rectangle with a corner-to-corner gradient. Each setter ignores an equal value,
 * and otherwise stores it, schedules a repaint and then emits its signal, so a handler already
 * reads the new value.
 */
#include "core/widgets/diagonal_gradient_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace lirafon {

DiagonalGradientBox::DiagonalGradientBox(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DiagonalGradientBox::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void DiagonalGradientBox::setStartColor(const QColor& color)
{
    if (color == m_startColor)
        return;
    m_startColor = color;
    update();
    emit startColorChanged();
}

void DiagonalGradientBox::setEndColor(const QColor& color)
{
    if (color == m_endColor)
        return;
    m_endColor = color;
    update();
    emit endColorChanged();
}

void DiagonalGradientBox::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    // Held to half the shorter side: a 100 by 20 box with radius 16 is drawn with 10. m_radius
    // keeps 16, which applies again once the box is tall enough.
    const qreal radius = std::min({m_radius, box.width() / 2, box.height() / 2});
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(box, radius, radius);
}

} // namespace lirafon
