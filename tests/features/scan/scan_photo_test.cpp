/*
 * Checks how a picture becomes the working copy of a scan. ScanPhoto::copyInto reads the original,
 * turns it upright, bounds its width, writes a JPEG into the folder and returns the path of that
 * copy, or throws a failure and leaves no file. Each test draws or writes its picture in a
 * temporary folder and then reads the copy back from disk. ScanPhoto::clearFolder empties the
 * folder afterwards.
 */
#include "core/errors/app_failure.h"
#include "features/scan/scan_photo.h"
#include "support/failure_kind_of.h"
#include "support/file_helpers.h"
#include "support/page_pictures.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class ScanPhotoTest : public ::testing::Test
{
protected:
    // No test creates this folder first, so copyInto has to make it, its parent included.
    QString folder() const { return m_dir.filePath(u"cache/scan"_qs); }

    QTemporaryDir m_dir;
};

} // namespace

// The copy is a JPEG of at most 2400 px wide, whatever came in; the picture itself is only read.
TEST_F(ScanPhotoTest, CopiesArePlainJpegsAtMost2400PixelsWideAndTheOriginalStaysAsItWas)
{
    struct Case
    {
        QString name;
        QSize size;
        QSize copied;
    };
    // The height follows the width: 3000 to 2400 is a factor of 0.8, so 1500 becomes 1200. A
    // picture of 2400 px or less keeps its size and is never enlarged.
    const Case cases[] = {
        {u"wide.png"_qs, {3000, 1500}, {2400, 1200}},
        {u"photo.JPG"_qs, {4800, 3600}, {2400, 1800}},
        {u"page.webp"_qs, {1200, 1600}, {1200, 1600}},
        {u"exact.jpeg"_qs, {2400, 100}, {2400, 100}},
        // Only the width is bounded.
        {u"tall.png"_qs, {800, 3000}, {800, 3000}},
    };
    for (const Case& c : cases) {
        const QString original = drawPage(m_dir.filePath(c.name), c.size);
        const QByteArray before = readFile(original);

        const QString copy = ScanPhoto::copyInto(original, folder());
        EXPECT_TRUE(copy.startsWith(folder())) << c.name.toStdString();
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), "jpeg") << c.name.toStdString();
        EXPECT_EQ(reader.size(), c.copied) << c.name.toStdString();
        EXPECT_EQ(readFile(original), before) << c.name.toStdString();
    }
    // Five pictures give five files: no copy replaces another and no temporary file stays.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), std::size(cases));
}

TEST_F(ScanPhotoTest, APhotoTakenSidewaysIsTurnedUprightAsItsOrientationSays)
{
    QImage sideways(400, 100, QImage::Format_RGB32);
    sideways.fill(Qt::white);
    QImageWriter writer(m_dir.filePath(u"sideways.jpg"_qs), "jpeg");
    // The pixels are stored as 400 by 100, with a note in the file that they must be turned by 90
    // degrees to be seen upright.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(sideways));

    const QString copy = ScanPhoto::copyInto(m_dir.filePath(u"sideways.jpg"_qs), folder());
    QImageReader reader(copy);
    // The size has to be that of the stored pixels. 100 by 400 then means that the copy itself was
    // turned, not just marked.
    reader.setAutoTransform(false);
    EXPECT_EQ(reader.size(), QSize(100, 400));
}

TEST_F(ScanPhotoTest, ATransparentPageIsLaidOnWhite)
{
    QImage clear(200, 200, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_TRUE(clear.save(m_dir.filePath(u"clear.png"_qs)));

    const QImage copy(ScanPhoto::copyInto(m_dir.filePath(u"clear.png"_qs), folder()));
    // JPEG has no transparency, and Qt::transparent is black underneath, so without a white ground
    // the page would come out black. The bound is below 255 because JPEG loses a little.
    EXPECT_GT(qGray(copy.pixel(100, 100)), 240);
}

TEST_F(ScanPhotoTest, APictureThatCannotBeReadIsUnreadableAndLeavesNothing)
{
    writeFile(m_dir.filePath(u"broken.png"_qs), "not a picture at all");
    EXPECT_EQ(failureKindOf([&] { ScanPhoto::copyInto(m_dir.filePath(u"broken.png"_qs), folder()); }),
              FailureKind::unreadable);
    // A missing file gives the same kind of failure as a broken one.
    EXPECT_EQ(failureKindOf([&] { ScanPhoto::copyInto(m_dir.filePath(u"gone.jpg"_qs), folder()); }),
              FailureKind::unreadable);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(ScanPhotoTest, ClearingTheFolderKeepsIt)
{
    const QString copy = ScanPhoto::copyInto(drawPage(m_dir.filePath(u"a.png"_qs), {50, 50}), folder());
    // On Unix a name with a leading dot is hidden, and QDir leaves it out of a plain listing.
    // Clearing has to find it all the same.
    writeFile(folder() + u"/.hidden"_qs, "x");
    ScanPhoto::clearFolder(folder());
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_TRUE(entriesOf(folder()).isEmpty());
}
