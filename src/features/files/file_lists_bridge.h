#pragma once

#include "features/files/file_list_arguments.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The device shelf's ways into the file list for QML, as the singleton `FileLists`: the kinds
// that have a card, and the route arguments of each card and folder, handed on as they are:
//     Router.push("/library/fichiers", FileLists.ofKind("pdf"))
class FileListsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FileLists)
    QML_SINGLETON
    // { name, labelKey, icon } of the image, PDF, Word and text kinds, in order.
    Q_PROPERTY(QVariantList cardKinds READ cardKinds CONSTANT)

public:
    using QObject::QObject;

    QVariantList cardKinds() const;

    Q_INVOKABLE lirafon::FileListArguments ofKind(const QString& kind) const;
    Q_INVOKABLE lirafon::FileListArguments all() const { return FileListArguments::all(); }
    Q_INVOKABLE lirafon::FileListArguments recent() const { return FileListArguments::recent(); }
    Q_INVOKABLE lirafon::FileListArguments favourites() const { return FileListArguments::favourites(); }
    Q_INVOKABLE lirafon::FileListArguments ofFolder(const QString& treeUri, const QString& name) const
    {
        return FileListArguments::ofFolder(treeUri, name);
    }
};

} // namespace lirafon
