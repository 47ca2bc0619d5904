/*
 * Finds a camera through the media engine and turns a capture into a request signal followed by a
 * wait for its answer. answer, cancel and fail all end that wait through `answered`; fail first
 * stores a message, which capture then throws.
 */
#include "features/scan/camera_broker.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

#include <QCoroSignal>
#include <QDebug>
#include <stdexcept>

namespace lirafon {

CameraBroker::CameraBroker(QObject* parent) : QObject(parent)
{
    refresh();
}

void CameraBroker::refresh()
{
    // Stays invalid when the engine function cannot be had, so a device found earlier is dropped
    // and `available` turns false.
    QVariant chosen;
    QString failure;
    if (const auto find =
            engineFunction<&lirafon_engine_find_page_camera>("media", "lirafon_engine_find_page_camera", failure))
        find(chosen);
    else
        qWarning().noquote() << "no camera:" << failure;
    if (chosen == m_device)
        return;
    m_device = chosen;
    emit devicesChanged();
}

QCoro::Task<std::optional<QString>> CameraBroker::capture(QString location)
{
    if (!available())
        throw std::runtime_error("this machine has no camera");
    // With nothing connected, the request would go unanswered and the wait below would not end.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CameraBroker::captureRequested)))
        throw std::runtime_error("no capture page takes the shot");
    // A message left by an earlier failure would make this capture throw too.
    m_error.clear();
    // Listens before the request goes out, so an answer given during the emit is not missed.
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
