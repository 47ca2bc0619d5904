/*
 * Holds a list of annotations and serves it to QML one field per role, with a count that bindings
 * can follow. setRows matches the new rows to the old by annotation id, and the model's own insert
 * and remove signals are passed on as countChanged.
 */
#include "features/reader/annotation_list_model.h"

namespace lirafon {

AnnotationListModel::AnnotationListModel(QObject* parent) : KeyedListModel(parent)
{
    // Only these two signals are forwarded, since a change inside a row leaves the count as it
    // was.
    connect(this, &QAbstractItemModel::rowsInserted, this, &AnnotationListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &AnnotationListModel::countChanged);
}

int AnnotationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AnnotationListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Annotation& annotation = m_rows[index.row()];
    switch (role) {
    case AnnotationIdRole:
        return annotation.id;
    case KindRole:
        return enumName(annotation.kind);
    case StartOffsetRole:
        return annotation.startOffset;
    case EndOffsetRole:
        return annotation.endOffset;
    case ChapterPositionRole:
        return annotation.chapterPosition;
    case QuoteRole:
        // An absent quote, body or colour reads as an empty string, so a delegate gets a string in
        // either case but cannot tell absent from empty.
        return annotation.quote.value_or(QString());
    case BodyRole:
        return annotation.body.value_or(QString());
    case ColorRole:
        return annotation.color ? enumName(*annotation.color) : QString();
    case CreatedAtRole:
        return annotation.createdAt;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnnotationListModel::roleNames() const
{
    return {{AnnotationIdRole, "annotationId"},
            {KindRole, "kind"},
            {StartOffsetRole, "startOffset"},
            {EndOffsetRole, "endOffset"},
            {ChapterPositionRole, "chapterPosition"},
            {QuoteRole, "quote"},
            {BodyRole, "body"},
            {ColorRole, "color"},
            {CreatedAtRole, "createdAt"}};
}

void AnnotationListModel::setRows(const QList<Annotation>& rows)
{
    // Recolouring or editing keeps the id, so the changed annotation is matched to its old row.
    syncRows(m_rows, rows, [](const Annotation& annotation) { return annotation.id; });
}

} // namespace lirafon
