#include "features/scan/camera_broker.h"

#include <QCoroSignal>
#include <QMediaDevices>
#include <stdexcept>

namespace lirafon {

CameraBroker::CameraBroker(QObject* parent) : QObject(parent)
{
    refresh();
}

void CameraBroker::refresh()
{
    QCameraDevice chosen = QMediaDevices::defaultVideoInput();
    for (const QCameraDevice& camera : QMediaDevices::videoInputs()) {
        if (camera.position() == QCameraDevice::BackFace) {
            chosen = camera;
            break;
        }
    }
    if (chosen == m_device)
        return;
    m_device = chosen;
    emit devicesChanged();
}

QCoro::Task<std::optional<QString>> CameraBroker::capture(QString location)
{
    if (!available())
        throw std::runtime_error("this machine has no camera");
    if (!isSignalConnected(QMetaMethod::fromSignal(&CameraBroker::captureRequested)))
        throw std::runtime_error("no capture page takes the shot");
    m_error.clear();
    auto answered = qCoro(this, &CameraBroker::answered);
    emit captureRequested(location);
    std::optional<QString> shot = co_await std::move(answered);
    if (!m_error.isEmpty())
        throw std::runtime_error(m_error.toStdString());
    co_return shot;
}

void CameraBroker::answer(const QString& path)
{
    emit answered(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

void CameraBroker::cancel()
{
    emit answered(std::nullopt);
}

void CameraBroker::fail(const QString& message)
{
    m_error = message.isEmpty() ? u"the camera failed"_qs : message;
    emit answered(std::nullopt);
}

} // namespace lirafon
