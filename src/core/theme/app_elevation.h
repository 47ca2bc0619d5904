#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// One shadow under a box: its colour (opacity included), offset and blur radius.
struct BoxShadow
{
    Q_GADGET
    QML_VALUE_TYPE(boxShadow)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double dx MEMBER dx CONSTANT)
    Q_PROPERTY(double dy MEMBER dy CONSTANT)
    Q_PROPERTY(double blur MEMBER blur CONSTANT)

public:
    QColor color;
    double dx = 0;
    double dy = 0;
    double blur = 0;

    friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

// The three shadow presets.
struct AppElevation
{
    // Under primary buttons and highlighted figures.
    static QList<BoxShadow> glow(const QColor& color);
    static QList<BoxShadow> card(const QColor& color, bool isDark = false);
    // Bars that float over content.
    static QList<BoxShadow> raised(const QColor& color, bool dark);
};

} // namespace lirafon
