/*
 * Offers the hits of a search to QML as a flat list, each field of a hit under its own role name.
 * setRows brings the held rows in line with a new list, matching them by start offset, and the
 * count is announced from the row signals that follow.
 */
#include "features/reader/search_hit_list_model.h"

namespace lirafon {

SearchHitListModel::SearchHitListModel(QObject* parent) : KeyedListModel(parent)
{
    // A hit updated in place leaves the count alone, so only insertions and removals are passed
    // on.
    connect(this, &QAbstractItemModel::rowsInserted, this, &SearchHitListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SearchHitListModel::countChanged);
}

int SearchHitListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a hit, and hits have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchHitListModel::data(const QModelIndex& index, int role) const
{
    // Past this check the row is within m_rows, so the lookup below needs no test of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SearchHit& hit = m_rows[index.row()];
    switch (role) {
    case StartRole:
        return hit.start;
    case EndRole:
        return hit.end;
    case SnippetRole:
        return hit.snippet;
    case MatchStartRole:
        return hit.matchStart;
    case MatchEndRole:
        return hit.matchEnd;
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchHitListModel::roleNames() const
{
    return {{StartRole, "start"},
            {EndRole, "end"},
            {SnippetRole, "snippet"},
            {MatchStartRole, "matchStart"},
            {MatchEndRole, "matchEnd"}};
}

void SearchHitListModel::setRows(const QList<SearchHit>& rows)
{
    syncRows(m_rows, rows, [](const SearchHit& hit) { return hit.start; });
}

} // namespace lirafon
