#pragma once

#include "features/scan/image_picker.h"

#include <QString>
#include <QStringList>

namespace lirafon {

class CameraBroker;
class FileDialogs;

// The desktop's picker: the gallery is the file dialog, the camera is the one of the machine
// through the scan screen's capture page. Every picture becomes a copy of our own in the scan
// folder (see ImagePicker).
class DesktopImagePicker final : public ImagePicker
{
public:
    static constexpr const char16_t* galleryTitle = u"Choisir une photo existante";
    static const QStringList galleryExtensions;

    // Copies left in the folder by an earlier run belong to no page any more: they go.
    DesktopImagePicker(FileDialogs& dialogs, CameraBroker& camera, QString folder);

    QCoro::Task<std::optional<QString>> takePhoto(PageSource source) override;

private:
    QCoro::Task<std::optional<QString>> chosenPicture();
    QCoro::Task<std::optional<QString>> shot();
    // The copy is made on a worker: decoding and scaling a large photo takes a while.
    QCoro::Task<QString> copy(QString picture);

    FileDialogs& m_dialogs;
    CameraBroker& m_camera;
    QString m_folder;
};

} // namespace lirafon
