#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QSize>

namespace lirafon {

// The image of one box shadow, as "image://shadow/<id>": a rounded box blurred as a CSS
// box-shadow is (a Gaussian whose standard deviation is half the blur radius), in the shadow's
// colour, with a transparent margin as wide as the blur reaches. Drawn once on the CPU, it costs
// no shader effect nor offscreen layer; `ShadowPatch` draws it as a nine-patch.
class ShadowImageProvider final : public QQuickImageProvider
{
public:
    static constexpr const char* name = "shadow";
    // Beyond these an id is refused: no box on screen comes near them.
    static constexpr int maxBoxSide = 2048;
    static constexpr double maxBlur = 40;

    ShadowImageProvider();

    // How many pixels beyond the box the blur reaches: the image's margin on every side.
    static int reach(double blur);
    // The id of a box's shadow; the radius is held to half the shorter side.
    static QString idFor(QSize box, double radius, double blur, const QColor& color);
    // The image an id of idFor's describes, premultiplied; a null image for any other id.
    static QImage render(const QString& id);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace lirafon
