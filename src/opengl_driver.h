#pragma once

#include <QByteArray>

namespace lirafon {

// What an OpenGL driver says of itself, read from a context made current on it.
struct OpenGlDriver
{
    QByteArray renderer;  // GL_RENDERER
    QByteArray vendor;    // GL_VENDOR
    QByteArray version;   // GL_VERSION
    QByteArray glxVendor; // the GLX client library's vendor

    // Whether Qt's X11 integration lets Qt Quick draw on a render thread of its own with this
    // driver. Qt finds out with a throw-away context when the first window is made; these are its
    // rules: no threads on Chromium's renderer or Parallels' driver, nor on a Mesa older than 17.
    bool allowsThreadedRendering() const;
};

} // namespace lirafon
