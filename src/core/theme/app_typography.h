#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// One text style, its size already multiplied by the text scale. `AppText` applies it:
// `AppText { textStyle: Theme.typography.bodyMedium }`.
struct TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double letterSpacing MEMBER letterSpacing CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    double size = 14;
    // CSS weights, as QML's font.weight takes them: 400 regular, 600 semi-bold, 700 bold.
    int weight = 400;
    double letterSpacing = 0;
    // A multiple of the size.
    double lineHeight = 1.2;
    QColor color;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The system text scale, held between 0.9 and 1.5 for the whole interface.
double clampTextScale(double systemScale);

// The twelve text styles; no font family is set, so the platform's default face is used.
struct AppTypography
{
    Q_GADGET
    QML_VALUE_TYPE(appTypography)
    Q_PROPERTY(lirafon::TextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(lirafon::TextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(lirafon::TextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(lirafon::TextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(lirafon::TextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(lirafon::TextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(lirafon::TextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(lirafon::TextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(lirafon::TextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(lirafon::TextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(lirafon::TextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(lirafon::TextStyle labelSmall MEMBER labelSmall CONSTANT)

public:
    TextStyle displaySmall;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    // The one place where the text scale reaches the sizes; `textScale` is clamped here.
    static AppTypography build(const QColor& text, const QColor& secondary, double textScale = 1.0);

    friend bool operator==(const AppTypography&, const AppTypography&) = default;
};

} // namespace lirafon
