#include "opengl_driver.h"

namespace lirafon {

namespace {

// The major release in a Mesa version string ("4.5 (Compatibility Profile) Mesa 22.3.6"), or -1.
int mesaMajorRelease(const QByteArray& version)
{
    const qsizetype at = version.indexOf("Mesa ");
    if (at < 0)
        return -1;
    int release = -1;
    for (qsizetype i = at + 5; i < version.size() && version[i] >= '0' && version[i] <= '9' && release < 10000; ++i)
        release = std::max(release, 0) * 10 + (version[i] - '0');
    return release;
}

} // namespace

bool OpenGlDriver::allowsThreadedRendering() const
{
    if (renderer.contains("Chromium") || vendor.contains("Parallels Inc"))
        return false;
    return !glxVendor.contains("Mesa Project") || mesaMajorRelease(version) >= 17;
}

} // namespace lirafon
