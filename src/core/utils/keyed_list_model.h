#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <algorithm>
#include <functional>
#include <vector>

namespace lirafon {

// A list model whose rows are replaced as a whole list and synced row by row, so that a view
// keeps its scroll position, its focus and its delegates: only rows that appeared, went, moved or
// changed are signalled, and a row whose value is equal signals nothing. Keys must be unique.
//
// Rows are moved, inserted and removed in place, so a row type that Qt relocates with a memory
// copy (an implicitly shared handle) keeps a sync of thousands of rows cheap.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Above this many rows to move, a new order is signalled as one sorting layout change (the
    // view keeps its delegates and reads every row again) rather than as single moves.
    static constexpr qsizetype maxSingleMoves = 16;

protected:
    // Brings `rows` to `wanted`: removals first, then the kept rows put in their new order, then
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

        // Where each kept row goes, in its present order.
        std::vector<qsizetype> target(rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            target[i] = wantedIndex.value(keyOf(rows[i]));
        reorder(rows, target, keyOf);

        // The kept rows are in their new order; new rows go in between, one signal per run.
        QHash<Key, bool> kept;
        kept.reserve(rows.size());
        for (const Row& row : std::as_const(rows))
            kept.insert(keyOf(row), true);
        for (qsizetype i = 0; i < wanted.size();) {
            if (kept.contains(keyOf(wanted[i]))) {
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < wanted.size() && !kept.contains(keyOf(wanted[end])))
                ++end;
            beginInsertRows({}, int(i), int(end - 1));
            rows.insert(i, end - i, wanted[i]);
            for (qsizetype k = i + 1; k < end; ++k)
                rows[k] = wanted[k];
            endInsertRows();
            i = end;
        }

        for (qsizetype i = 0; i < wanted.size(); ++i) {
            if (!equal(rows[i], wanted[i])) {
                rows[i] = wanted[i];
                const QModelIndex changed = index(int(i));
                emit dataChanged(changed, changed);
            }
        }
    }

private:
    // Puts the rows in the order of their targets (distinct numbers), moving as few as possible:
    // the longest run of rows already in order stays and every other row moves next to the row
    // that precedes it in the new order.
    template <typename Row, typename KeyOf>
    void reorder(QList<Row>& rows, const std::vector<qsizetype>& target, KeyOf keyOf)
    {
        const qsizetype count = qsizetype(target.size());
        std::vector<bool> stays = longestIncreasingRun(target);
        const qsizetype moving = count - std::count(stays.begin(), stays.end(), true);
        if (moving == 0)
            return;

        // The present positions in the new order.
        std::vector<qsizetype> order(count);
        for (qsizetype i = 0; i < count; ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return target[a] < target[b]; });

        if (moving > maxSingleMoves) {
            emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            std::vector<qsizetype> newRowOf(count);
            QList<Row> reordered;
            reordered.reserve(count);
            for (qsizetype i = 0; i < count; ++i) {
                newRowOf[order[i]] = i;
                reordered.append(std::move(rows[order[i]]));
            }
            rows = std::move(reordered);
            const QModelIndexList before = persistentIndexList();
            QModelIndexList after;
            after.reserve(before.size());
            for (const QModelIndex& old : before)
                after.append(index(int(newRowOf[old.row()]), old.column()));
            changePersistentIndexList(before, after);
            emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
            return;
        }

        // Few rows move: each goes right after its predecessor in the new order (or to the top).
        QList<std::decay_t<std::invoke_result_t<KeyOf, const Row&>>> keys;
        keys.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            keys.append(keyOf(rows[order[i]]));
        const auto find = [&](const auto& key) {
            qsizetype at = 0;
            while (keyOf(rows[at]) != key)
                ++at;
            return at;
        };
        for (qsizetype i = 0; i < count; ++i) {
            if (stays[order[i]])
                continue;
            const qsizetype from = find(keys[i]);
            const qsizetype destination = i == 0 ? 0 : find(keys[i - 1]) + 1;
            if (from == destination)
                continue;
            beginMoveRows({}, int(from), int(from), {}, int(destination));
            rows.move(from, from < destination ? destination - 1 : destination);
            endMoveRows();
        }
    }

    // Marks the members of one longest strictly increasing subsequence.
    static std::vector<bool> longestIncreasingRun(const std::vector<qsizetype>& values)
    {
        // tails[k]: the position of the smallest last value of an increasing run of length k + 1.
        std::vector<qsizetype> tails;
        std::vector<qsizetype> previous(values.size(), -1);
        for (qsizetype i = 0; i < qsizetype(values.size()); ++i) {
            const auto at =
                std::lower_bound(tails.begin(), tails.end(), values[i],
                                 [&](qsizetype position, qsizetype value) { return values[position] < value; });
            if (at != tails.begin())
                previous[i] = *(at - 1);
            if (at == tails.end())
                tails.push_back(i);
            else
                *at = i;
        }
        std::vector<bool> members(values.size(), false);
        for (qsizetype i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
            members[i] = true;
        return members;
    }
};

} // namespace lirafon
