#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The home screen's sound wave: 28 rounded bars at one value of its animation, filled with the
// brand gradient laid over the whole item. It paints into a texture of its own, so a frame of the
// animation repaints the wave alone.
class SoundWave : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // From 0 to 1 over one turn of the animation.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    // The gradient, from the top-left corner to the bottom-right one.
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY gradientChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY gradientChanged)

public:
    explicit SoundWave(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    double value() const { return m_value; }
    void setValue(double value);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor& color);

signals:
    void valueChanged();
    void gradientChanged();

private:
    double m_value = 0;
    QColor m_startColor;
    QColor m_endColor;
};

} // namespace lirafon
