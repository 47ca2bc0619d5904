#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <functional>

namespace lirafon {

// A list model whose rows are replaced as a whole list and synced row by row, so that a view
// keeps its scroll position, its focus and its delegates: only rows that appeared, went, moved or
// changed are signalled, and a row whose value is equal signals nothing. Keys must be unique.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Brings `rows` to `wanted`: removals first, then, in the new order, moves of kept rows,
    // inserts of new ones and `dataChanged` for kept rows whose value differs.
    template <typename Row, typename KeyOf, typename Equal = std::equal_to<Row>>
    void syncRows(QList<Row>& rows, const QList<Row>& wanted, KeyOf keyOf, Equal equal = {})
    {
        using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;
        if (rows.isEmpty() && !wanted.isEmpty()) {
            beginInsertRows({}, 0, int(wanted.size()) - 1);
            rows = wanted;
            endInsertRows();
            return;
        }
        QHash<Key, qsizetype> wantedIndex;
        wantedIndex.reserve(wanted.size());
        for (qsizetype i = 0; i < wanted.size(); ++i)
            wantedIndex.insert(keyOf(wanted[i]), i);

        // Removals, from the end, one signal per run of neighbouring rows.
        for (qsizetype last = rows.size() - 1; last >= 0;) {
            if (wantedIndex.contains(keyOf(rows[last]))) {
                --last;
                continue;
            }
            qsizetype first = last;
            while (first > 0 && !wantedIndex.contains(keyOf(rows[first - 1])))
                --first;
            beginRemoveRows({}, int(first), int(last));
            rows.remove(first, last - first + 1);
            endRemoveRows();
            last = first - 1;
        }

        QHash<Key, bool> kept;
        kept.reserve(rows.size());
        for (const Row& row : rows)
            kept.insert(keyOf(row), true);

        for (qsizetype i = 0; i < wanted.size();) {
            const Key key = keyOf(wanted[i]);
            if (!kept.contains(key)) {
                // A run of new rows goes in with one signal.
                qsizetype end = i + 1;
                while (end < wanted.size() && !kept.contains(keyOf(wanted[end])))
                    ++end;
                beginInsertRows({}, int(i), int(end - 1));
                for (qsizetype k = i; k < end; ++k)
                    rows.insert(k, wanted[k]);
                endInsertRows();
                i = end;
                continue;
            }
            if (keyOf(rows[i]) != key) {
                qsizetype from = i + 1;
                while (keyOf(rows[from]) != key)
                    ++from;
                beginMoveRows({}, int(from), int(from), {}, int(i));
                rows.move(from, i);
                endMoveRows();
            }
            if (!equal(rows[i], wanted[i])) {
                rows[i] = wanted[i];
                const QModelIndex changed = index(int(i));
                emit dataChanged(changed, changed);
            }
            ++i;
        }
    }
};

} // namespace lirafon
