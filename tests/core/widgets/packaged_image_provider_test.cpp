/*
 * Compares what the provider returns for the packaged logo, pixel for pixel, with a direct
 * QImageReader read of the same resource, and checks that other ids give a null image. The reader
 * is given the expected size, not the requested one, so the cases also fix how an incomplete size
 * is completed.
 */
#include "core/widgets/packaged_image_provider.h"

#include <QImageReader>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// The logo as a plain Image source would read it: the reader finds the format itself.
QImage readAsImageWould(const QSize& scaled)
{
    QImageReader reader(u":/assets/images/lirafon_logo.png"_qs);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    return reader.read();
}

TEST(PackagedImageProvider, GivesThePixelsAFileSourceWouldAtTheRequestedSize)
{
    // A side of 0 follows from the logo's square shape: 64 × 0 gives 64 × 64. With both sides
    // given the ratio is not kept, so 100 × 50 flattens the logo.
    struct Case
    {
        QSize requested;
        QSize expected;
    };
    // The logo is 256 × 256.
    const Case cases[] = {
        {QSize(80, 80), QSize(80, 80)}, {QSize(), QSize(256, 256)},       {QSize(64, 0), QSize(64, 64)},
        {QSize(0, 40), QSize(40, 40)},  {QSize(100, 50), QSize(100, 50)},
    };
    PackagedImageProvider provider;
    for (const Case& c : cases) {
        QSize original;
        const QImage image = provider.requestImage(u"lirafon_logo.png"_qs, &original, c.requested);
        ASSERT_EQ(image.size(), c.expected) << c.requested.width() << "x" << c.requested.height();
        EXPECT_EQ(original, QSize(256, 256));
        EXPECT_EQ(image, readAsImageWould(c.expected));
    }
}

TEST(PackagedImageProvider, ServesOnlyThePackagedImages)
{
    PackagedImageProvider provider;
    // An id is a bare file name: a full path or a detour through .. gives null even when it ends
    // at the logo.
    for (const QString& id : {u""_qs, u"missing.png"_qs, u"../icons/home.svg"_qs, u"/assets/images/lirafon_logo.png"_qs,
                              u"..\\images\\lirafon_logo.png"_qs}) {
        QSize original;
        EXPECT_TRUE(provider.requestImage(id, &original, QSize()).isNull()) << id.toStdString();
    }
}

} // namespace
