#pragma once

#include "core/utils/keyed_list_model.h"
#include "data/services/scanned_page.h"

#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The scanned pages in the order taken, keyed by their photo: an edit signals only its own row,
// and a removal only the row that went, so every other card keeps its field as it is.
class ScanPageListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scanned pages come from Scan.pages.")

public:
    enum Role {
        // The photo as a local file URL, for the card's thumbnail.
        ImageRole = Qt::UserRole + 1,
        TextRole,
    };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ScannedPage>& rows() const { return m_rows; }
    void setRows(const QList<ScannedPage>& rows);

private:
    QList<ScannedPage> m_rows;
};

} // namespace lirafon
