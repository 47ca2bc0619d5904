#pragma once

#include "core/theme/app_elevation.h"

#include <QObject>
#include <QRectF>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// How one shadow of a rounded box is drawn as a BorderImage: the image, where it goes (the box's
// coordinates, offset and margin included) and its borders. Along a side long enough, the image
// is made for the shortest box of that corner radius and blur, whose middle row or column of
// pixels then stretches: every box of that radius and blur shares it. A side too short for that
// (a circle's, a pill's ends) gets an image made for its length, and no border.
struct ShadowPatch
{
    Q_GADGET
    QML_VALUE_TYPE(shadowPatch)
    Q_PROPERTY(QUrl source MEMBER source CONSTANT)
    Q_PROPERTY(QRectF rect MEMBER rect CONSTANT)
    Q_PROPERTY(int borderX MEMBER borderX CONSTANT)
    Q_PROPERTY(int borderY MEMBER borderY CONSTANT)

public:
    // Empty when there is nothing to draw.
    QUrl source;
    QRectF rect;
    // The left and right borders, and the top and bottom ones.
    int borderX = 0;
    int borderY = 0;

    static ShadowPatch of(const BoxShadow& shadow, double radius, QSizeF box);

    friend bool operator==(const ShadowPatch&, const ShadowPatch&) = default;
};

// The shadows' nine-patches for QML, as the singleton `ShadowPatches` (`AppShadow` uses it).
class ShadowPatches : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShadowPatches)
    QML_SINGLETON

public:
    using QObject::QObject;

    // A boxShadow value; anything else draws nothing.
    Q_INVOKABLE lirafon::ShadowPatch forBox(const QVariant& shadow, double radius, double width, double height) const;
};

} // namespace lirafon
