/*
 * Gets the photo of a page from the machine's camera or a file dialog, and gives back a copy made
 * in the scan folder. Both ways end in copy, which runs on a worker thread; a cancelled dialog or
 * capture gives none before any copy is made. The camera's file is deleted after copying, whereas
 * the user's chosen picture stays.
 */
#include "features/scan/desktop_image_picker.h"

#include "core/utils/background_work.h"
#include "data/services/file_dialogs.h"
#include "features/scan/camera_broker.h"
#include "features/scan/scan_photo.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace lirafon {

const QStringList DesktopImagePicker::galleryExtensions = {u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs};

DesktopImagePicker::DesktopImagePicker(FileDialogs& dialogs, CameraBroker& camera, QString folder)
    : m_dialogs(dialogs), m_camera(camera), m_folder(std::move(folder))
{
    ScanPhoto::clearFolder(m_folder);
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::takePhoto(PageSource source)
{
    // Any source other than the camera goes to the file dialog.
    QCoro::Task<std::optional<QString>> taking = source == PageSource::camera ? shot() : chosenPicture();
    std::optional<QString> photo = co_await std::move(taking);
    co_return photo;
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::chosenPicture()
{
    const QString title = QString::fromUtf16(galleryTitle);
    QCoro::Task<std::optional<QString>> choosing = m_dialogs.chooseFile(title, galleryExtensions);
    const std::optional<QString> chosen = co_await std::move(choosing);
    if (!chosen)
        co_return std::nullopt;
    QCoro::Task<QString> copying = copy(*chosen);
    std::optional<QString> copied = co_await std::move(copying);
    co_return copied;
}

QCoro::Task<std::optional<QString>> DesktopImagePicker::shot()
{
    // The camera's own file is ours too; it goes once the copy is made.
    QString location;
    {
        // Opening the temporary file picks an unused name and proves the folder can be written.
        // The file is deleted again at the end of this block, which leaves the name free for the
        // camera.
        QTemporaryFile reserved(m_folder + u"/shot-XXXXXX.jpg"_qs);
        if (QDir().mkpath(m_folder) && reserved.open())
            location = reserved.fileName();
    }
    if (location.isEmpty())
        throw std::runtime_error("the scan folder cannot be written");
    QCoro::Task<std::optional<QString>> capturing = m_camera.capture(location);
    const std::optional<QString> taken = co_await std::move(capturing);
    if (!taken)
        co_return std::nullopt;
    std::optional<QString> copied;
    // The shot must also go when copying fails, as no caller learns its path; the error is then
    // passed on.
    try {
        QCoro::Task<QString> copying = copy(*taken);
        copied = co_await std::move(copying);
    } catch (...) {
        QFile::remove(*taken);
        throw;
    }
    QFile::remove(*taken);
    co_return copied;
}

QCoro::Task<QString> DesktopImagePicker::copy(QString picture)
{
    // The lambda holds the path and folder by value, so the worker does not touch the picker.
    QFuture<QString> copying =
        BackgroundWork::onWorker([picture, folder = m_folder] { return ScanPhoto::copyInto(picture, folder); });
    QString copied = co_await copying;
    co_return copied;
}

} // namespace lirafon
