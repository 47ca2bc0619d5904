#include "core/widgets/packaged_image_provider.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace lirafon {

PackagedImageProvider::PackagedImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PackagedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // A bare file name only: nothing outside the packaged images is served.
    if (id.isEmpty() || id.contains(u'/') || id.contains(u'\\'))
        return {};
    QFile file(u":/assets/images/"_qs + id);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QFileInfo(id).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    // As Image scales a file to its sourceSize: only down, never up; a side left out follows the
    // image's proportions; a request that scales one side only leaves the image as it is.
    if (full.isValid()) {
        QSize scaled(-1, -1);
        if (requestedSize.width() > 0 && requestedSize.width() < full.width())
            scaled.setWidth(requestedSize.width());
        if (requestedSize.height() > 0 && requestedSize.height() < full.height())
            scaled.setHeight(requestedSize.height());
        if (requestedSize.height() <= 0 && scaled.width() > 0)
            scaled.setHeight(full.height() * scaled.width() / full.width());
        if (requestedSize.width() <= 0 && scaled.height() > 0)
            scaled.setWidth(full.width() * scaled.height() / full.height());
        if (scaled.isValid())
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (size)
        *size = full;
    return image;
}

} // namespace lirafon
