/*
 * Works out, for one box shadow, the image URL, target rectangle and borders that a BorderImage
 * needs. Calls from QML reach that calculation only when their variant holds exactly a BoxShadow.
 */
#include "core/widgets/shadow_patch.h"

#include "core/widgets/shadow_image_provider.h"

#include <cmath>

namespace lirafon {

ShadowPatch ShadowPatch::of(const BoxShadow& shadow, double radius, QSizeF box)
{
    if (box.width() < 1 || box.height() < 1 || shadow.color.alpha() == 0)
        return {};
    // Clamped first, because both the corner size and the image id are built from it.
    radius = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    const int margin = ShadowImageProvider::margin(shadow.blur);
    // How far in from a side the corners and the blur still change the shadow.
    const int corner = int(std::ceil(radius)) + margin;
    const auto side = [corner, margin](double length, int& border) {
        // With radius 8 and margin 12, corner is 20: a side of 100 gets an image made for 41. With
        // its margins that is 65 pixels, and two borders of 32 leave one to stretch.
        if (length >= 2 * corner + 1) {
            border = margin + corner;
            return 2 * corner + 1;
        }
        border = 0;
        return int(std::lround(length));
    };
    ShadowPatch patch;
    const QSize imageBox(side(box.width(), patch.borderX), side(box.height(), patch.borderY));
    patch.source =
        QUrl(u"image://%1/%2"_qs.arg(QLatin1StringView(ShadowImageProvider::name),
                                     ShadowImageProvider::idFor(imageBox, radius, shadow.blur, shadow.color)));
    patch.rect = QRectF(shadow.dx - margin, shadow.dy - margin, box.width() + 2 * margin, box.height() + 2 * margin);
    return patch;
}

ShadowPatch ShadowPatches::forBox(const QVariant& shadow, double radius, double width, double height) const
{
    if (shadow.metaType() != QMetaType::fromType<BoxShadow>())
        return {};
    return ShadowPatch::of(shadow.value<BoxShadow>(), radius, QSizeF(width, height));
}

} // namespace lirafon
