/*
 * Feeds a small list model one row list after another and checks which change signals it emits on
 * the way. setRows() hands the stored rows, the wanted rows and a key function to syncRows(),
 * which brings the stored list up to date; spies count the signals while a model tester checks the
 * model's consistency. Rows keep their identity through their key, so persistent indexes must
 * follow them through moves, relabelling and a full reordering.
 */
#include "core/utils/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Equality covers both fields, while the key is the id alone: a row with the same id and another
// label is a changed row, not a new one.
struct Row
{
    QString id;
    QString label;
    friend bool operator==(const Row&, const Row&) = default;
};

class RowModel final : public KeyedListModel
{
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(m_rows[index.row()].label) : QVariant();
    }
    void setRows(const QList<Row>& rows)
    {
        syncRows(m_rows, rows, [](const Row& row) { return row.id; });
    }
    const QList<Row>& rows() const { return m_rows; }

private:
    QList<Row> m_rows;
};

// "a b c" is three rows keyed a, b, c; "b=x" gives row b the label x (else its key).
QList<Row> rowsOf(const QString& spec)
{
    QList<Row> rows;
    // Skipping empty parts makes "" give no rows; otherwise the split would yield one row with an
    // empty key.
    for (const QString& part : spec.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        rows.append(equals < 0 ? Row{part, part} : Row{part.left(equals), part.mid(equals + 1)});
    }
    return rows;
}

} // namespace

TEST(KeyedListModel, SignalsOnlyTheRowsThatDiffer)
{
    struct Case
    {
        const char* from;
        const char* to;
        // Counts of signals, not of rows: from "a b c d" to "a d" the neighbours b and c go in one
        // removal, but to reach "b d" the separate rows a and c take two.
        int inserts, removes, moves, changes;
    };
    const Case cases[] = {
        {"", "a b c", 1, 0, 0, 0},        {"a b c", "a b c", 0, 0, 0, 0},         {"a b c", "", 0, 1, 0, 0},
        {"a b c", "a b=x c", 0, 0, 0, 1}, {"a b c d", "a d", 0, 1, 0, 0},         {"a b c d", "b d", 0, 2, 0, 0},
        {"a d", "a b c d", 1, 0, 0, 0},   {"a b c", "c a b", 0, 0, 1, 0},         {"a b c", "c b a", 0, 0, 2, 0},
        {"a b c", "x b y", 2, 2, 0, 0},   {"a b c d e", "e=E x b a", 1, 1, 2, 1}, {"a b c d e", "e a c", 0, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        RowModel model;
        // Filled before the tester and the spies attach, so the counts cover the second setRows()
        // alone.
        model.setRows(rowsOf(QString::fromLatin1(c.from)));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setRows(rowsOf(QString::fromLatin1(c.to)));
        EXPECT_EQ(model.rows(), rowsOf(QString::fromLatin1(c.to)));
        EXPECT_EQ(inserted.count(), c.inserts);
        EXPECT_EQ(removed.count(), c.removes);
        EXPECT_EQ(moved.count(), c.moves);
        EXPECT_EQ(changed.count(), c.changes);
        EXPECT_EQ(reset.count(), 0);
    }
}

TEST(KeyedListModel, APersistentIndexFollowsItsRow)
{
    RowModel model;
    model.setRows(rowsOf(u"a b c d"_qs));
    const QPersistentModelIndex c = model.index(2);
    model.setRows(rowsOf(u"x c=C a"_qs));
    ASSERT_TRUE(c.isValid());
    // c goes from row 2 to row 1: x now stands before it, a behind it, and b and d are gone.
    EXPECT_EQ(c.row(), 1);
    EXPECT_EQ(c.data().toString(), u"C"_qs);
}

TEST(KeyedListModel, OneRowMovingFarIsOneMoveAndANewOrderOneLayoutChange)
{
    QStringList keys;
    for (int i = 0; i < 200; ++i)
        keys.append(u"r"_qs + QString::number(i));
    RowModel model;
    model.setRows(rowsOf(keys.join(u' ')));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

    // The first row going to the end moves alone; its neighbours do not.
    QStringList later = keys;
    later.move(0, later.size() - 1);
    model.setRows(rowsOf(later.join(u' ')));
    EXPECT_EQ(model.rows(), rowsOf(later.join(u' ')));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(layout.count(), 0);

    // Reversed: one layout change, and a row's persistent index follows it.
    const QPersistentModelIndex first = model.index(0);
    // Row 0 holds r1 here, since r0 has just gone to the end; after the reversal r1 stands last,
    // at row 199.
    const QString firstLabel = first.data().toString();
    QStringList reversed = later;
    std::reverse(reversed.begin(), reversed.end());
    model.setRows(rowsOf(reversed.join(u' ')));
    EXPECT_EQ(model.rows(), rowsOf(reversed.join(u' ')));
    // The spy still holds the earlier move, so 1 means that the reversal added none.
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(first.row(), 199);
    EXPECT_EQ(first.data().toString(), firstLabel);
}
