#pragma once

#include <QQuickImageProvider>

namespace lirafon {

// The images packaged with the application (assets/images), as "image://packaged/<file name>".
// Each is read with the format its name gives: a plain file URL makes Qt Quick ask every image
// plugin installed (a dozen libraries loaded) what formats exist before the first frame.
class PackagedImageProvider final : public QQuickImageProvider
{
public:
    static constexpr const char* name = "packaged";

    PackagedImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace lirafon
