#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/device_file.h"

#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The device folders the user granted, oldest grant first, synced row by row.
class FolderListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The granted folders come from Files.folders.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TreeUriRole = Qt::UserRole + 1,
        NameRole,
        FileCountRole,
        IsAvailableRole,
        GrantedAtRole,
        // Undefined for a folder never scanned.
        ScannedAtRole,
    };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<StorageFolder>& rows() const { return m_rows; }
    void setRows(const QList<StorageFolder>& rows);

signals:
    void countChanged();

private:
    QList<StorageFolder> m_rows;
};

} // namespace lirafon
