/*
 * Turns chapters and their text into card rows, with each excerpt computed once when the list is
 * set, and serves them to the view by role.
 */
#include "features/editor/working_chapter_list_model.h"

#include "features/editor/chapter_edits.h"

namespace lirafon {

void WorkingChapterListModel::setChapters(const QList<Chapter>& chapters, const QString& text)
{
    QList<Row> rows;
    rows.reserve(chapters.size());
    QHash<qint64, int> starts;
    for (const Chapter& chapter : chapters) {
        // The counter tells apart chapters that share a start: starts 0, 50 and 50 give the keys
        // (0, 0), (50, 0) and (50, 1).
        rows.append({{chapter.startOffset, starts[chapter.startOffset]++},
                     chapter.title,
                     chapter.endOffset - chapter.startOffset,
                     chapter.isUserEdited,
                     ChapterEdits::excerpt(text, chapter)});
    }
    syncRows(m_rows, rows, [](const Row& row) { return row.key; });
}

int WorkingChapterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WorkingChapterListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or one with a parent gets an empty value, which keeps the row access below
    // within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case LengthRole:
        return row.length;
    case UserEditedRole:
        return row.userEdited;
    case ExcerptRole:
        return row.excerpt;
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkingChapterListModel::roleNames() const
{
    return {{TitleRole, "title"}, {LengthRole, "length"}, {UserEditedRole, "userEdited"}, {ExcerptRole, "excerpt"}};
}

} // namespace lirafon
