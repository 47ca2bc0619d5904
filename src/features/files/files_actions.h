#pragma once

#include "core/widgets/screen_context.h"
#include "domain/entities/device_file.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>

namespace lirafon {

class FilesController;
class LibraryActions;

// What the device screens run: rescan the folders, add or remove one, open a device file in the
// player. Each takes the screen's handles before its first wait and reports by snack.
class FilesActions : public QObject
{
    Q_OBJECT

public:
    FilesActions(FilesController& files, LibraryActions& library, QObject* parent = nullptr);

    // Ends with "files.scanned" for the files now indexed, "files.limitReached" when a folder
    // was too large, or the failure's error snack (also when nothing could be scanned).
    QCoro::Task<> rescanStorageFolders(ScreenContext screen);
    // Ends with "files.scanned" when a folder was added, or the failure's error snack.
    QCoro::Task<> addStorageFolder(ScreenContext screen);
    // Ends with "files.folderRemoved", or the failure's error snack.
    QCoro::Task<> removeStorageFolder(ScreenContext screen, StorageFolder folder);
    // Opens the file's library document in the player, with "files.alreadyImported" when the
    // file's own document is opened again and "files.ocrDone" after a photo was read.
    QCoro::Task<> openDeviceFile(ScreenContext screen, DeviceFile file);

    // The same from QML, given the screen item; a folder by its key.
    Q_INVOKABLE void rescanStorageFolders(QQuickItem* screen);
    Q_INVOKABLE void addStorageFolder(QQuickItem* screen);
    Q_INVOKABLE void removeStorageFolder(QQuickItem* screen, const QString& treeUri);

private:
    FilesController& m_files;
    LibraryActions& m_library;
};

} // namespace lirafon
