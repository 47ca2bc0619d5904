#pragma once

#include <QCoro/QCoroTask>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <optional>

namespace lirafon {

// The camera for photographing pages, where the machine has one. A capture is a request that the
// scan screen's capture page answers: it shows the preview, saves the shot at the location asked
// for and calls `answer`, or `cancel`. The cameras are listed by the media engine, which is loaded
// by the first look; without it the machine has no camera.
class CameraBroker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY devicesChanged)
    // The back-facing camera when there is one, else the system's default one: a QCameraDevice
    // for Qt Multimedia's Camera.cameraDevice.
    Q_PROPERTY(QVariant device READ device NOTIFY devicesChanged)

public:
    explicit CameraBroker(QObject* parent = nullptr);

    bool available() const { return m_device.isValid(); }
    QVariant device() const { return m_device; }

    // The file of the shot, or none when the user cancelled. Throws when there is no camera, no
    // capture page to take the shot, or the shot failed.
    QCoro::Task<std::optional<QString>> capture(QString location);

    // Looks for the cameras again (the scan screen does as it opens).
    Q_INVOKABLE void refresh();

    Q_INVOKABLE void answer(const QString& path);
    Q_INVOKABLE void cancel();
    // The camera or the shot failed.
    Q_INVOKABLE void fail(const QString& message);

signals:
    void devicesChanged();
    void captureRequested(const QString& location);
    void answered(const std::optional<QString>& path);

private:
    // A QCameraDevice, or null.
    QVariant m_device;
    QString m_error;
};

} // namespace lirafon
