/*
 * Builds each list's arguments from a default query, setting only the fields that tell that list
 * apart.
 */
#include "features/files/file_list_arguments.h"

#include <QVariant>

namespace lirafon {

FileListArguments FileListArguments::ofKind(FileKind kind)
{
    FileListArguments arguments;
    arguments.query.kind = kind;
    return arguments;
}

FileListArguments FileListArguments::all()
{
    return {};
}

FileListArguments FileListArguments::recent()
{
    FileListArguments arguments;
    arguments.query.recentOnly = true;
    return arguments;
}

FileListArguments FileListArguments::favourites()
{
    FileListArguments arguments;
    arguments.query.favoritesOnly = true;
    return arguments;
}

FileListArguments FileListArguments::ofFolder(const QString& treeUri, const QString& name)
{
    FileListArguments arguments;
    arguments.query.treeUri = treeUri;
    // FileListState dereferences both treeUri and folderPath to list sub-folders, so both are set
    // here.
    arguments.query.folderPath = QString(u""_qs);
    arguments.title = name;
    return arguments;
}

std::optional<FileListArguments> FileListArguments::fromExtra(const QVariant& extra)
{
    // The type must match exactly: value() on another type could return default arguments, which
    // would look the same as those of all().
    if (extra.metaType() != QMetaType::fromType<FileListArguments>())
        return std::nullopt;
    return extra.value<FileListArguments>();
}

} // namespace lirafon
