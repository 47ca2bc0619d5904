/*
 * Shows the granted folders to views as a flat list and takes over the controller's latest rows.
 * setRows matches old and new rows by tree URI and signals the count only when it changed.
 */
#include "features/files/folder_list_model.h"

namespace lirafon {

int FolderListModel::rowCount(const QModelIndex& parent) const
{
    // Folders have no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FolderListModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid, out-of-range and child indexes before the row is used to read the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StorageFolder& folder = m_rows[index.row()];
    switch (role) {
    case TreeUriRole:
        return folder.treeUri;
    case NameRole:
        return folder.name;
    case FileCountRole:
        return folder.fileCount;
    case IsAvailableRole:
        return folder.isAvailable;
    case GrantedAtRole:
        return folder.grantedAt;
    case ScannedAtRole:
        return folder.scannedAt ? QVariant(*folder.scannedAt) : QVariant();
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderListModel::roleNames() const
{
    return {{TreeUriRole, "treeUri"},         {NameRole, "name"},           {FileCountRole, "fileCount"},
            {IsAvailableRole, "isAvailable"}, {GrantedAtRole, "grantedAt"}, {ScannedAtRole, "scannedAt"}};
}

void FolderListModel::setRows(const QList<StorageFolder>& rows)
{
    const int before = count();
    syncRows(
        m_rows, rows, [](const StorageFolder& folder) { return folder.treeUri; },
        [](const StorageFolder& a, const StorageFolder& b) {
            // The tree URI is the key and is not compared again. A field missing from this
            // comparison could change without the row counting as changed.
            return a.documentId == b.documentId && a.name == b.name && a.grantedAt == b.grantedAt &&
                   a.scannedAt == b.scannedAt && a.fileCount == b.fileCount && a.isAvailable == b.isAvailable;
        });
    if (count() != before)
        emit countChanged();
}

} // namespace lirafon
