/*
 * Builds the data of the kind cards for QML and turns a card's kind name back into the route
 * arguments of its file list.
 */
#include "features/files/file_lists_bridge.h"

#include "features/files/file_labels.h"

#include <QVariantMap>

namespace lirafon {

QVariantList FileListsBridge::cardKinds() const
{
    QVariantList kinds;
    // The cards come in the order written here.
    for (const FileKind kind : {FileKind::image, FileKind::pdf, FileKind::word, FileKind::text})
        kinds.append(QVariantMap{
            {u"name"_qs, enumName(kind)}, {u"labelKey"_qs, labelKey(kind)}, {u"icon"_qs, FileLabels::kindIcon(kind)}});
    return kinds;
}

FileListArguments FileListsBridge::ofKind(const QString& kind) const
{
    return FileListArguments::ofKind(fromStorage<FileKind>(QStringView(kind)));
}

} // namespace lirafon
