/*
 * Serves a document's chapters to QML as a flat list, one row per chapter, with a new chapter list
 * synchronised into the present rows.
 */
#include "features/player/chapter_list_model.h"

namespace lirafon {

void ChapterListModel::setChapters(const QList<Chapter>& chapters)
{
    // The position is the row's key, and the second function tells whether two chapters show the
    // same data. A field added to the roles must be compared there too.
    syncRows(
        m_rows, chapters, [](const Chapter& c) { return c.position; },
        [](const Chapter& a, const Chapter& b) {
            return a.title == b.title && a.startOffset == b.startOffset && a.endOffset == b.endOffset;
        });
}

int ChapterListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChapterListModel::data(const QModelIndex& index, int role) const
{
    // Also rejects a row beyond the end, which keeps the access below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Chapter& chapter = m_rows[index.row()];
    switch (role) {
    case PositionRole:
        return chapter.position;
    case Qt::DisplayRole:
    case TitleRole:
        return chapter.title;
    case StartOffsetRole:
        return chapter.startOffset;
    case EndOffsetRole:
        return chapter.endOffset;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChapterListModel::roleNames() const
{
    // Replaces Qt's default names, so delegates reach the title as "title", not "display".
    return {{PositionRole, "position"},
            {TitleRole, "title"},
            {StartOffsetRole, "startOffset"},
            {EndOffsetRole, "endOffset"}};
}

} // namespace lirafon
