/*
 * Makes the scan's own JPEG copy of a picture and empties the folder of such copies. A picture is
 * decoded, shrunk when too wide, laid on white when it has an alpha channel and written under a
 * unique name.
 */
#include "features/scan/scan_photo.h"

#include "core/errors/app_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>
#include <stdexcept>

namespace lirafon::ScanPhoto {

namespace {

// JPEG has no transparency: a transparent page would come out black, so it is laid on white.
QImage opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before the drawing.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

QString copyInto(const QString& source, const QString& folder)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    // The extension only chose the file; its bytes tell what it holds.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        throw AppFailure::of(FailureKind::unreadable,
                             std::make_exception_ptr(std::runtime_error(reader.errorString().toStdString())));
    // The height follows the width: 4800 x 6400 becomes 2400 x 3200. A narrower picture keeps its
    // size, however tall it is.
    if (image.width() > maxWidth)
        image = image.scaledToWidth(maxWidth, Qt::SmoothTransformation);

    if (!QDir().mkpath(folder))
        throw std::runtime_error("the scan folder cannot be made");
    QTemporaryFile file(folder + u"/page-XXXXXX.jpg"_qs);
    // The copy must outlive this object, so a failed write has to remove it by hand below.
    file.setAutoRemove(false);
    if (!file.open())
        throw std::runtime_error("the page's copy cannot be made");
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(jpegQuality);
    // Flushing brings out the errors of buffered bytes while the copy can still be refused.
    const bool written = writer.write(opaque(image)) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        throw std::runtime_error("the page's copy cannot be written");
    }
    return QFileInfo(file.fileName()).absoluteFilePath();
}

void clearFolder(const QString& folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        QFile::remove(entry.filePath());
}

} // namespace lirafon::ScanPhoto
