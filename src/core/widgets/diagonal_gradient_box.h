#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// A rounded box filled with a linear gradient from its top-left corner to its bottom-right one.
// Views use `BrandGradient`, which gives it the theme's colours. It is painted rather than built
// from Qt Quick Shapes, whose libraries would otherwise load before the first frame.
class DiagonalGradientBox : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)

public:
    explicit DiagonalGradientBox(QQuickItem* parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void radiusChanged();
    void startColorChanged();
    void endColorChanged();

private:
    qreal m_radius = 0;
    QColor m_startColor = Qt::black;
    QColor m_endColor = Qt::black;
};

} // namespace lirafon
