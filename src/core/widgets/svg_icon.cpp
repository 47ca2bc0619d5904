/*
 * Draws an SVG from the resources as a shape of one colour. A new name or fill loads another file
 * into the renderer, while a new colour or mirroring only asks for a repaint from the file already
 * loaded.
 */
#include "core/widgets/svg_icon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <cmath>

namespace lirafon {

SvgIcon::SvgIcon(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SvgIcon::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    load();
    emit nameChanged();
}

void SvgIcon::setFilled(bool filled)
{
    if (filled == m_filled)
        return;
    m_filled = filled;
    load();
    emit filledChanged();
}

void SvgIcon::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void SvgIcon::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    update();
    emit mirroredChanged();
}

void SvgIcon::load()
{
    if (m_name.isEmpty()) {
        // Empty data leaves the renderer invalid, so paint() draws nothing, and having no name
        // gives no warning.
        m_renderer.load(QByteArray());
    } else {
        const QString path = u":/assets/icons/"_qs + m_name + (m_filled ? u"-fill.svg"_qs : u".svg"_qs);
        if (!QFile::exists(path) || !m_renderer.load(path))
            qmlWarning(this) << "no icon named" << m_name << (m_filled ? "(filled)" : "");
    }
    update();
}

void SvgIcon::paint(QPainter* painter)
{
    if (!m_renderer.isValid() || width() <= 0 || height() <= 0)
        return;
    // The icon's shape in full resolution, then filled with the colour where it is drawn.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that no part is cut off: a width of 20.5 at ratio 1.5 is 30.75 pixels, which
    // becomes 31.
    QImage shape(QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    // From here the painter works in the item's units, not in pixels.
    shape.setDevicePixelRatio(ratio);
    shape.fill(Qt::transparent);
    QPainter shapePainter(&shape);
    // Maps x to width - x: in an icon 24 wide, 4 goes to 20.
    if (m_mirrored)
        shapePainter.setTransform(QTransform(-1, 0, 0, 1, width(), 0));
    m_renderer.render(&shapePainter, QRectF(0, 0, width(), height()));
    // Keeps the alpha already drawn and replaces the colour, so the colours inside the SVG do not
    // matter.
    shapePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shapePainter.fillRect(QRectF(0, 0, width(), height()), m_color);
    shapePainter.end();
    painter->drawImage(QRectF(0, 0, width(), height()), shape);
}

} // namespace lirafon
