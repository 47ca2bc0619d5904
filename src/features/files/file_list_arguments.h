#pragma once

#include "domain/entities/device_file.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lirafon {

// What the file list route is given: the list's query and an optional title (a folder's name).
// The device shelf makes one for each of its cards and folders; QML only hands it on.
struct FileListArguments
{
    Q_GADGET
    QML_VALUE_TYPE(fileListArguments)

public:
    FileQuery query;
    std::optional<QString> title;

    // Every list below is sorted by recent.
    static FileListArguments ofKind(FileKind kind);
    static FileListArguments all();
    static FileListArguments recent();
    static FileListArguments favourites();
    // The folder browsed from its top, titled with its name.
    static FileListArguments ofFolder(const QString& treeUri, const QString& name);
    // The arguments a route's extra holds; none when it holds anything else.
    static std::optional<FileListArguments> fromExtra(const QVariant& extra);
};

} // namespace lirafon
