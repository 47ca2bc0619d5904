/*
 * Stores in the variant the first camera that faces backwards, or else the default video input,
 * and an invalid variant when neither exists.
 */
#include "data/engines/engine_entries.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QVariant>

void lirafon_engine_find_page_camera(QVariant& device)
{
    QCameraDevice chosen = QMediaDevices::defaultVideoInput();
    for (const QCameraDevice& camera : QMediaDevices::videoInputs()) {
        if (camera.position() == QCameraDevice::BackFace) {
            chosen = camera;
            break;
        }
    }
    device = chosen.isNull() ? QVariant() : QVariant::fromValue(chosen);
}
