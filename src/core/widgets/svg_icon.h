#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// One icon of assets/icons drawn in a single colour over its whole size. Views use `AppIcon`,
// which sizes and colours it from the theme.
class SvgIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Drawn flipped left to right, as an arrow that points along the text in a mirrored layout.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit SvgIcon(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool filled() const { return m_filled; }
    void setFilled(bool filled);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void filledChanged();
    void colorChanged();
    void mirroredChanged();

private:
    void load();

    QString m_name;
    bool m_filled = false;
    bool m_mirrored = false;
    QColor m_color = Qt::black;
    QSvgRenderer m_renderer;
};

} // namespace lirafon
