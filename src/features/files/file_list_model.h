#pragma once

#include "core/i18n/app_strings.h"
#include "core/utils/keyed_list_model.h"
#include "domain/entities/device_file.h"

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lirafon {

// One row of a file list: a sub-folder, or a device file, with the texts its view shows in the
// language of the list.
struct FileListRow
{
    // Set for a sub-folder row; `file` is then unused.
    std::optional<FolderSummary> folder;
    DeviceFile file;
    // A folder's file count; a file's tile line.
    QString subtitle;
    QString sheetSubtitle;
    QString listenHint;

    bool isFolder() const { return folder.has_value(); }
    // A folder's path; a file's folder key, "|" and its id.
    QString key() const;
};

// The rows of a file list, synced row by row: the sub-folders first, then the files.
class FileListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A file list's rows come from its FileListState.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IsFolderRole,
        NameRole,
        // A folder's own path; a file's folder path.
        PathRole,
        SubtitleRole,
        // The kind's icon; a folder's is "folder".
        IconRole,
        // The file kind's member name; "" for a folder.
        KindRole,
        IsReadableRole,
        IsFavoriteRole,
        SheetSubtitleRole,
        ListenHintRole,
    };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<FileListRow>& rows() const { return m_rows; }
    // `showFolder` adds each file's folder path to its tile line.
    void setRows(const QList<FolderSummary>& folders, const QList<DeviceFile>& files, bool showFolder,
                 const AppStrings& strings);
    // The sub-folder row or the file row of that key, or null.
    const FileListRow* find(bool folder, const QString& key) const;

signals:
    void countChanged();

private:
    QList<FileListRow> m_rows;
};

} // namespace lirafon
