#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QSize>

namespace lirafon {

// The image of one box shadow, as "image://shadow/<id>": a rounded box blurred as a CSS
// box-shadow is (a Gaussian whose standard deviation is half the blur radius), in the shadow's
// colour, on a transparent margin. Drawn once on the CPU, it costs no shader effect nor
// offscreen layer; `ShadowPatch` draws it as a nine-patch.
class ShadowImageProvider final : public QQuickImageProvider
{
public:
    static constexpr const char* name = "shadow";
    // Beyond these an id is refused: no box on screen comes near them, and the blur's sums stay
    // within 32 bits.
    static constexpr int maxBoxSide = 2048;
    static constexpr double maxBlur = 40;

    ShadowImageProvider();

    // How far the image reaches beyond the box on every side: as far as the blur does, and one
    // clear pixel more, so that nothing is cut off and the image's edge is transparent.
    static int margin(double blur);
    // The id of a box's shadow; the radius is held to half the shorter side.
    static QString idFor(QSize box, double radius, double blur, const QColor& color);
    // The image an id of idFor's describes, premultiplied; a null image for any other id.
    static QImage render(const QString& id);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace lirafon
