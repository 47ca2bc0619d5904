#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// One reading mode's named colours. Views read them from the `Theme` singleton, e.g.
// `Theme.palette.brand`.
struct AppPalette
{
    Q_GADGET
    QML_VALUE_TYPE(appPalette)
    Q_PROPERTY(QColor brand MEMBER brand CONSTANT)
    Q_PROPERTY(QColor brandSoft MEMBER brandSoft CONSTANT)
    Q_PROPERTY(QColor onBrand MEMBER onBrand CONSTANT)
    Q_PROPERTY(QColor brandAccent MEMBER brandAccent CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor sunken MEMBER sunken CONSTANT)
    Q_PROPERTY(QColor card MEMBER card CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER textMuted CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor successSoft MEMBER successSoft CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor dangerSoft MEMBER dangerSoft CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor warningSoft MEMBER warningSoft CONSTANT)
    Q_PROPERTY(QColor info MEMBER info CONSTANT)
    Q_PROPERTY(QColor infoSoft MEMBER infoSoft CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)

public:
    QColor brand;       // primary colour, selection, focus, progress, gradient start
    QColor brandSoft;   // containers, navigation indicator, glyph backgrounds
    QColor onBrand;     // text and icons on brand
    QColor brandAccent; // secondary colour, gradient end
    QColor background;  // page and app-bar background; text on the snack and tooltip
    QColor surface;     // sheets, dialogs, navigation bar and rail
    QColor sunken;      // input fill, chips, disabled button fill, inactive tracks
    QColor card;
    QColor border;
    QColor divider;
    QColor text;          // main text; snack and tooltip background
    QColor textSecondary; // secondary text, list icons
    QColor textMuted;     // hints, captions, disabled content, unselected navigation
    QColor success;
    QColor successSoft;
    QColor danger; // errors, destructive actions
    QColor dangerSoft;
    QColor warning;
    QColor warningSoft;
    QColor info;
    QColor infoSoft;
    QColor shadow; // shadows, scrim and barriers

    static const AppPalette& light();
    static const AppPalette& dark();
    static const AppPalette& sepia();

    // Each colour blended channel by channel towards the other palette's, t from 0 to 1.
    AppPalette lerp(const AppPalette& other, double t) const;

    friend bool operator==(const AppPalette&, const AppPalette&) = default;
};

} // namespace lirafon
