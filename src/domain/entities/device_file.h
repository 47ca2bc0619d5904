#pragma once

#include "core/utils/enum_names.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace lirafon {

enum class FileKind { image, pdf, word, text, other };

template <>
struct EnumNames<FileKind>
{
    static constexpr std::u16string_view values[] = {u"image", u"pdf", u"word", u"text", u"other"};
    static constexpr FileKind fallback = FileKind::other;
};

// Interface-string key of the kind's label and the extensions it covers.
QString labelKey(FileKind kind);
QStringList extensions(FileKind kind);
// Lower-cased, first full stop removed, first kind in order whose list holds it; none for "".
std::optional<FileKind> fileKindFromExtension(QStringView extension);

// Order of a device-file list; never stored.
enum class FileSort { recent, name, size };

template <>
struct EnumNames<FileSort>
{
    static constexpr std::u16string_view values[] = {u"recent", u"name", u"size"};
};

QString labelKey(FileSort sort);

// A file found in a device folder that the user added.
struct DeviceFile
{
    // The key of the added folder it was found in.
    QString treeUri;
    // The folder-access id of the file (its path); not a library document id.
    QString documentId;
    QString name;
    // Sub-folder path relative to the added folder, "/"-separated, empty at the top.
    QString folderPath;
    FileKind kind = FileKind::other;
    // Lower case, without the full stop.
    QString extension;
    qint64 sizeBytes = 0;
    QDateTime modifiedAt;
    bool isFavorite = false;
    std::optional<QString> libraryDocumentId;

    // Old Word files are refused by the importer.
    bool isReadable() const { return extension != u"doc"; }
    QString shortLabel() const { return extension.toUpper(); }
};

// A device folder that the user added.
struct StorageFolder
{
    QString treeUri;
    QString documentId;
    QString name;
    QDateTime grantedAt;
    std::optional<QDateTime> scannedAt;
    qint64 fileCount = 0;
    bool isAvailable = true;
};

// One immediate sub-folder in a folder listing.
struct FolderSummary
{
    // "parent/name", or the name alone at the top.
    QString path;
    QString name;
    // Files at any depth below it.
    qint64 fileCount = 0;
};

// The filter of a device-file list.
struct FileQuery
{
    std::optional<FileKind> kind;
    std::optional<QString> treeUri;
    // "" is the top of the folder.
    std::optional<QString> folderPath;
    bool favoritesOnly = false;
    bool recentOnly = false;
    QString search;
    FileSort sort = FileSort::recent;

    // A missing argument keeps the old value; the other fields are copied.
    FileQuery copyWith(std::optional<QString> newFolderPath, std::optional<QString> newSearch,
                       std::optional<FileSort> newSort) const;
};

} // namespace lirafon
