/*
 * Serves the takes to QML as a flat list with two roles, the id alone and the whole value.
 * setTakes converts the recordings and lets the base class bring the present rows in line.
 */
#include "features/speak/recording_list_model.h"

namespace lirafon {

int RecordingListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordingListModel::data(const QModelIndex& index, int role) const
{
    // Rejects an index that would reach outside m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TakeValue& row = m_rows[index.row()];
    switch (role) {
    case TakeIdRole:
        return row.id;
    case TakeRole:
        return QVariant::fromValue(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecordingListModel::roleNames() const
{
    return {{TakeIdRole, "takeId"}, {TakeRole, "take"}};
}

void RecordingListModel::setTakes(const QList<VoiceRecording>& takes)
{
    QList<TakeValue> rows;
    rows.reserve(takes.size());
    for (const VoiceRecording& take : takes)
        rows.append(TakeValue(take));
    // The id tells which new row stands for which present one.
    syncRows(m_rows, rows, [](const TakeValue& row) { return row.id; });
}

} // namespace lirafon
