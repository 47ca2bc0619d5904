/*
 * Serves the names found by an analysis to QML as a flat list, with setNames() bringing the held
 * rows to a new result.
 */
#include "features/learn/detected_name_list_model.h"

namespace lirafon {

int DetectedNameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant DetectedNameListModel::data(const QModelIndex& index, int role) const
{
    // An index that is invalid, out of range or of another model yields no value and never reaches
    // m_names.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DetectedName& name = m_names[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return name.name;
    case CountRole:
        return name.count;
    case FirstOffsetRole:
        return name.firstOffset;
    case ContextRole:
        return name.context;
    default:
        return {};
    }
}

QHash<int, QByteArray> DetectedNameListModel::roleNames() const
{
    return {{NameRole, "name"}, {CountRole, "count"}, {FirstOffsetRole, "firstOffset"}, {ContextRole, "context"}};
}

void DetectedNameListModel::setNames(const QList<DetectedName>& names)
{
    // The name alone identifies a row: one whose count or context changed keeps its key.
    syncRows(m_names, names, [](const DetectedName& name) { return name.name; });
}

} // namespace lirafon
