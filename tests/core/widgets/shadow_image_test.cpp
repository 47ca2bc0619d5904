/*
 * Checks box shadows at two levels: the patch, which holds a rectangle, two border widths and an
 * image URL, and the image the provider renders from the id in that URL. The patch tests follow
 * the URL to its image and stretch it by hand, to show that a small shared image gives the same
 * pixels as a shadow rendered for the whole box. The image tests compare alpha values with the
 * Gaussian formula, then check symmetry, roundness and the ids that are refused.
 */
#include "core/widgets/shadow_image_provider.h"
#include "core/widgets/shadow_patch.h"

#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

const QColor brandGlow = QColor::fromRgb(0x57, 0x3c, 0xd6, 87);

// Follows the patch's URL as the QML engine would: the scheme selects image providers, the host
// names the provider and the rest is the id. The path starts with a slash that is not part of the
// id, hence mid(1).
QImage imageOf(const ShadowPatch& patch)
{
    EXPECT_EQ(patch.source.scheme(), u"image");
    EXPECT_EQ(patch.source.host(), QLatin1StringView(ShadowImageProvider::name));
    QSize size;
    const QImage image = ShadowImageProvider().requestImage(patch.source.path().mid(1), &size, QSize());
    EXPECT_EQ(size, image.size());
    return image;
}

// The nine-patch drawn at its rectangle's size, as BorderImage stretches it.
QImage stretched(const QImage& image, const ShadowPatch& patch)
{
    const QSize target = patch.rect.size().toSize();
    // Maps a target pixel to an image pixel along one axis. Both ends are copied unscaled and
    // everything between them repeats the single pixel at index border. For a border of 88, an
    // image 177 wide and a target 368 wide, 100 maps to 88 and 367 maps to 176. A border of 0
    // means the axis is not stretched, so image and target must have the same length.
    const auto source = [](int at, int border, int length, int targetLength) {
        if (border == 0)
            return at;
        return at < border ? at : at >= targetLength - border ? at - (targetLength - length) : border;
    };
    QImage out(target, image.format());
    // For the premultiplied format, pixel and setPixel pass the stored value through unchanged, so
    // the copy loses nothing and can be compared exactly.
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            out.setPixel(x, y,
                         image.pixel(source(x, patch.borderX, image.width(), target.width()),
                                     source(y, patch.borderY, image.height(), target.height())));
    return out;
}

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

TEST(ShadowPatch, StretchesOnlyTheSidesLongEnoughForTheCornersAndTheBlur)
{
    // In the stretched cases the border is twice the margin plus the radius, and the image is two
    // borders plus one pixel long. For the card that is 2 × 34 + 20 = 88 and 177 pixels, which
    // leaves 177 - 68 = 109 for the box. The menu button's height with margins is 40 + 32 = 72,
    // less than the 89 needed, so that axis keeps its own length and gets border 0. A radius of 90
    // on a box of 56 still has to give a valid image, although the provider refuses a radius above
    // half the box.
    struct Case
    {
        const char* what;
        BoxShadow shadow;
        double radius;
        QSizeF box;
        QSize imageBox; // the box the image is made for
        int borderX;
        int borderY;
    };
    // A blur of 24 reaches 33 pixels, 12 reaches 15, 28 reaches 38; the margin is one more.
    const Case cases[] = {
        {"card", {brandGlow, 0, 10, 24}, 20, {300, 120}, {109, 109}, 88, 88},
        {"large card, same image", {brandGlow, 0, 10, 24}, 20, {900, 400}, {109, 109}, 88, 88},
        {"menu button", {brandGlow, 0, 4, 12}, 12, {200, 40}, {57, 40}, 44, 0},
        {"pill", {brandGlow, 0, 12, 28}, 20, {160.4, 40}, {119, 40}, 98, 0},
        {"circle", {brandGlow, 0, 10, 24}, 28, {56, 56}, {56, 56}, 0, 0},
        {"radius past half the box", {brandGlow, 0, 10, 24}, 90, {56.4, 56.4}, {56, 56}, 0, 0},
        {"no blur", {brandGlow, 2, 2, 0}, 0, {300, 80}, {3, 3}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShadowPatch patch = ShadowPatch::of(c.shadow, c.radius, c.box);
        const int margin = ShadowImageProvider::margin(c.shadow.blur);
        EXPECT_EQ(patch.borderX, c.borderX);
        EXPECT_EQ(patch.borderY, c.borderY);
        // The rectangle keeps the box's fractions, such as 160.4, while the image is made for
        // whole pixels. The shadow's offset moves only the rectangle and has no part in the image.
        EXPECT_EQ(patch.rect, QRectF(c.shadow.dx - margin, c.shadow.dy - margin, c.box.width() + 2 * margin,
                                     c.box.height() + 2 * margin));
        EXPECT_EQ(imageOf(patch).size(), c.imageBox + QSize(2 * margin, 2 * margin));
    }
    EXPECT_EQ(ShadowImageProvider::margin(24), 34);
    EXPECT_EQ(ShadowImageProvider::margin(12), 16);
    EXPECT_EQ(ShadowImageProvider::margin(28), 39);
    EXPECT_EQ(ShadowImageProvider::margin(2), 3);
    EXPECT_EQ(ShadowImageProvider::margin(0), 1);
}

TEST(ShadowPatch, StretchedGivesTheShadowOfTheWholeBox)
{
    for (const QSizeF box : {QSizeF(300, 120), QSizeF(200, 40), QSizeF(160, 40)}) {
        SCOPED_TRACE(box.width());
        const BoxShadow shadow{brandGlow, 0, 10, 24};
        // Half the height makes the ends full half circles, the largest radius these boxes allow.
        // For 300 × 120 the border would be 68 + 60 = 128, so the width is stretched from 257 to
        // 368 pixels and the height of 188 stays as it is.
        const double radius = box.height() / 2;
        const ShadowPatch patch = ShadowPatch::of(shadow, radius, box);
        const QImage whole =
            ShadowImageProvider::render(ShadowImageProvider::idFor(box.toSize(), radius, shadow.blur, shadow.color));
        EXPECT_EQ(stretched(imageOf(patch), patch), whole);
    }
}

// An empty source is how a patch says there is nothing to draw. A zero width, a fully transparent
// colour and a QVariant that holds no BoxShadow all lead there.
TEST(ShadowPatch, DrawsNothingForAnEmptyBoxAClearColourOrAnotherValue)
{
    EXPECT_TRUE(ShadowPatch::of({brandGlow, 0, 10, 24}, 20, {0, 120}).source.isEmpty());
    EXPECT_TRUE(ShadowPatch::of({QColor(0, 0, 0, 0), 0, 10, 24}, 20, {300, 120}).source.isEmpty());
    EXPECT_TRUE(ShadowPatches().forBox(QVariant(42), 20, 300, 120).source.isEmpty());
    EXPECT_FALSE(
        ShadowPatches().forBox(QVariant::fromValue(BoxShadow{brandGlow, 0, 10, 24}), 20, 300, 120).source.isEmpty());
}

TEST(ShadowImage, IsTheBoxBlurredAsAGaussianOfHalfTheBlurInTheShadowsColour)
{
    // Half the shorter side is 65 pixels, more than the largest blur reaches, so the middle of the
    // image keeps the full colour and each side can be measured without the opposite one adding to
    // it.
    const QSize box(200, 130);
    for (const double blur : {2.0, 12.0, 24.0, 28.0, ShadowImageProvider::maxBlur}) {
        SCOPED_TRACE(blur);
        const double sigma = blur / 2;
        const int margin = ShadowImageProvider::margin(blur);
        const QImage image = ShadowImageProvider::render(ShadowImageProvider::idFor(box, 20, blur, brandGlow));
        ASSERT_EQ(image.size(), box + QSize(2 * margin, 2 * margin));
        ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        const int middleY = image.height() / 2;

        // Inside, farther from the sides than the blur reaches: the colour itself.
        EXPECT_EQ(image.pixel(image.width() / 2, middleY), qPremultiply(brandGlow.rgba()));
        // Across a straight side the Gaussian's profile (to the 3 % three box blurs promise): half
        // at the side, fading out within 3 sigma.
        for (int inside = -margin; inside < margin; ++inside) {
            // The normal distribution's cumulative value at the pixel's centre, half a pixel past
            // its index. With a blur of 2, sigma is 1 and the first pixel inside gets about 0.69 ×
            // 87 = 60, the first one outside about 27.
            const double expected = brandGlow.alpha() * 0.5 * std::erfc(-(inside + 0.5) / (sigma * std::sqrt(2.0)));
            EXPECT_NEAR(alphaAt(image, margin + inside, middleY), expected, 0.03 * brandGlow.alpha()) << inside;
        }
        // These two pixels lie at equal distances on either side of the edge, so their shares of
        // the alpha add up to the whole.
        EXPECT_NEAR(alphaAt(image, margin - 1, middleY) + alphaAt(image, margin, middleY), brandGlow.alpha(), 1);
        // The blur ends within the margin: the image's outer ring is clear, nothing is cut off.
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixel(x, 0), 0u);
            EXPECT_EQ(image.pixel(x, image.height() - 1), 0u);
        }
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_EQ(image.pixel(0, y), 0u);
            EXPECT_EQ(image.pixel(image.width() - 1, y), 0u);
        }
    }
}

TEST(ShadowImage, IsSymmetric)
{
    const QImage wide = ShadowImageProvider::render(ShadowImageProvider::idFor({90, 60}, 16, 24, brandGlow));
    EXPECT_EQ(wide.mirrored(true, false), wide);
    EXPECT_EQ(wide.mirrored(false, true), wide);
    // Two box sizes lean to either side for an even width (a blur of 28).
    const QImage square = ShadowImageProvider::render(ShadowImageProvider::idFor({70, 70}, 12, 28, brandGlow));
    // Flipping both ways is a half turn.
    EXPECT_EQ(square.mirrored(true, true), square);
    // Across and down round at different steps: a square's diagonal mirrors to within one step.
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < y; ++x)
            ASSERT_NEAR(alphaAt(square, x, y), alphaAt(square, y, x), 1) << x << "," << y;
}

TEST(ShadowImage, OfACircleIsRound)
{
    const int margin = ShadowImageProvider::margin(24);
    const QImage circle = ShadowImageProvider::render(ShadowImageProvider::idFor({56, 56}, 28, 24, brandGlow));
    const QImage square = ShadowImageProvider::render(ShadowImageProvider::idFor({56, 56}, 0, 24, brandGlow));
    // The margin of 34 plus the radius of 28 gives 62, the first pixel past the exact centre of a
    // 124 pixel image.
    const int centre = margin + 28;
    for (int distance : {20, 30, 40, 50}) {
        SCOPED_TRACE(distance);
        // The step along x and y that ends about the same distance from the centre: 40 gives 28.
        // Rounding to whole pixels shifts the distance a little, which the tolerance of 3 allows
        // for.
        const int diagonal = int(std::lround(distance / std::sqrt(2.0)));
        EXPECT_NEAR(alphaAt(circle, centre + diagonal, centre + diagonal), alphaAt(circle, centre + distance, centre),
                    3);
        // The square's corners reach farther along the diagonal than the circle does, so a radius
        // that was ignored would show up here.
        EXPECT_GT(alphaAt(square, centre + diagonal, centre + diagonal),
                  alphaAt(circle, centre + diagonal, centre + diagonal) + 3);
    }
}

TEST(ShadowImage, RefusesAnIdItDidNotMake)
{
    ShadowImageProvider provider;
    // An id reads width x height / radius / blur / colour, with the colour as eight hex digits,
    // alpha first. The numbers must be finite and in range: on a 10 × 10 box a radius of 6 is more
    // than half the side, and a blur of 41 is too large.
    for (const QString& id : {
             u""_qs,
             u"shadow"_qs,
             u"10x10/0/0"_qs,
             u"10x10/0/0/ff000000/1"_qs,
             u"0x10/0/0/ff000000"_qs,
             u"10/0/0/ff000000"_qs,
             u"10x10/6/0/ff000000"_qs,
             u"10x10/-1/0/ff000000"_qs,
             u"10x10/0/-1/ff000000"_qs,
             u"10x10/nan/0/ff000000"_qs,
             u"10x10/0/inf/ff000000"_qs,
             u"10x10/0/41/ff000000"_qs,
             u"99999x10/0/0/ff000000"_qs,
             u"10x10/0/0/ff0000"_qs,
             u"10x10/0/0/#ff000000"_qs,
             u"10x10/0/0/red"_qs,
             u"10x10/0/0/gg000000"_qs,
         }) {
        QSize size(-1, -1);
        EXPECT_TRUE(provider.requestImage(id, &size, QSize()).isNull()) << id.toStdString();
        EXPECT_TRUE(size.isEmpty()) << id.toStdString();
    }
    // A well-formed id is accepted with the radius at its limit of 5, and the caller may pass no
    // size pointer.
    EXPECT_FALSE(provider.requestImage(u"10x10/5/4/ff000000"_qs, nullptr, QSize()).isNull());
}

} // namespace
