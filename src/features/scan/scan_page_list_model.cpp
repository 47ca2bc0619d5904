/*
 * Serves the scanned pages to a QML view as rows with a photo URL and a text, and takes in a whole
 * new list through one keyed merge.
 */
#include "features/scan/scan_page_list_model.h"

#include <QUrl>

namespace lirafon {

int ScanPageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ScanPageListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScannedPage& page = m_rows[index.row()];
    switch (role) {
    case ImageRole:
        return QUrl::fromLocalFile(page.path);
    case TextRole:
        return page.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScanPageListModel::roleNames() const
{
    return {{ImageRole, "image"}, {TextRole, "pageText"}};
}

void ScanPageListModel::setRows(const QList<ScannedPage>& rows)
{
    // The path tells which page a row is; the second function tells whether its content changed,
    // and it compares only the text and the block count.
    syncRows(
        m_rows, rows, [](const ScannedPage& page) { return page.path; },
        [](const ScannedPage& a, const ScannedPage& b) { return a.text == b.text && a.blockCount == b.blockCount; });
}

} // namespace lirafon
