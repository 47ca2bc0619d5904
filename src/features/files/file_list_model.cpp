/*
 * Holds folders and files in one flat list and answers the view's roles from it. setRows composes
 * the texts of every row up front, so data only reads them and a change of language needs another
 * setRows. A row is identified by its folder flag together with its key, both when the old rows
 * are synced with the new and in find.
 */
#include "features/files/file_list_model.h"

#include "features/files/file_labels.h"

namespace lirafon {

namespace {

bool sameFile(const DeviceFile& a, const DeviceFile& b)
{
    // A field added to DeviceFile and shown by a role must be compared here too, or a row that
    // differs only in that field counts as unchanged.
    return a.treeUri == b.treeUri && a.documentId == b.documentId && a.name == b.name && a.folderPath == b.folderPath &&
           a.kind == b.kind && a.extension == b.extension && a.sizeBytes == b.sizeBytes &&
           a.modifiedAt == b.modifiedAt && a.isFavorite == b.isFavorite && a.libraryDocumentId == b.libraryDocumentId;
}

bool sameRow(const FileListRow& a, const FileListRow& b)
{
    // The texts are compared as well, since a new language changes them while the file stays the
    // same. Once the folder flags are known to match, testing `a` alone is enough to dereference
    // both folders.
    if (a.isFolder() != b.isFolder() || a.subtitle != b.subtitle || a.sheetSubtitle != b.sheetSubtitle ||
        a.listenHint != b.listenHint)
        return false;
    if (a.isFolder())
        return a.folder->path == b.folder->path && a.folder->name == b.folder->name &&
               a.folder->fileCount == b.folder->fileCount;
    return sameFile(a.file, b.file);
}

} // namespace

QString FileListRow::key() const
{
    return folder ? folder->path : file.treeUri + u'|' + file.documentId;
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FileListRow& row = m_rows[index.row()];
    // A folder row carries a default DeviceFile, so the roles that read `file` check isFolder
    // first.
    switch (role) {
    case KeyRole:
        return row.key();
    case IsFolderRole:
        return row.isFolder();
    case NameRole:
        return row.isFolder() ? row.folder->name : row.file.name;
    case PathRole:
        return row.isFolder() ? row.folder->path : row.file.folderPath;
    case SubtitleRole:
        return row.subtitle;
    case IconRole:
        return row.isFolder() ? u"folder"_qs : FileLabels::kindIcon(row.file.kind);
    case KindRole:
        return row.isFolder() ? QString() : enumName(row.file.kind);
    case IsReadableRole:
        return row.isFolder() || row.file.isReadable();
    case IsFavoriteRole:
        return !row.isFolder() && row.file.isFavorite;
    case SheetSubtitleRole:
        return row.sheetSubtitle;
    case ListenHintRole:
        return row.listenHint;
    default:
        return {};
    }
}

QHash<int, QByteArray> FileListModel::roleNames() const
{
    return {{KeyRole, "key"},
            {IsFolderRole, "isFolder"},
            {NameRole, "name"},
            {PathRole, "path"},
            {SubtitleRole, "subtitle"},
            {IconRole, "icon"},
            {KindRole, "kind"},
            {IsReadableRole, "isReadable"},
            {IsFavoriteRole, "isFavorite"},
            {SheetSubtitleRole, "sheetSubtitle"},
            {ListenHintRole, "listenHint"}};
}

void FileListModel::setRows(const QList<FolderSummary>& folders, const QList<DeviceFile>& files, bool showFolder,
                            const AppStrings& strings)
{
    QList<FileListRow> rows;
    rows.reserve(folders.size() + files.size());
    for (const FolderSummary& folder : folders)
        rows.append({folder, {}, strings.plural(u"files.count"_qs, folder.fileCount), {}, {}});
    for (const DeviceFile& file : files)
        rows.append({std::nullopt, file, FileLabels::tileSubtitle(strings, file, showFolder),
                     FileLabels::sheetSubtitle(file), FileLabels::listenHint(strings, file.kind)});
    // Read before the sync, which updates m_rows in place. Replacing one file with another keeps
    // the count, so countChanged is not sent then.
    const int before = count();
    syncRows(
        m_rows, rows, [](const FileListRow& row) { return std::pair(row.isFolder(), row.key()); }, sameRow);
    if (count() != before)
        emit countChanged();
}

const FileListRow* FileListModel::find(bool folder, const QString& key) const
{
    // A linear search. The pointer leads into m_rows and holds only until the rows next change, so
    // a caller that goes on to other work must copy what it needs.
    for (const FileListRow& row : m_rows) {
        if (row.isFolder() == folder && row.key() == key)
            return &row;
    }
    return nullptr;
}

} // namespace lirafon
