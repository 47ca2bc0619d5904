/*
 * Serves listed documents to views as a flat list. Most roles read straight from the document, but
 * progress comes from a function given at construction and is asked for on each read, so the model
 * holds no copy of it. Rows are replaced through setRows, and reloadProgress tells views to read
 * progress again. The same role table also names the keys of the map that valuesOf builds for a
 * single document.
 */
#include "features/library/document_list_model.h"

namespace lirafon {

namespace {

// Covers the roles that depend on the document alone. ProgressRole falls to the default and gives
// an invalid value, so callers have to handle it first.
QVariant valueOf(const Document& document, int role)
{
    switch (role) {
    case DocumentListModel::IdRole:
        return document.id;
    case DocumentListModel::TitleRole:
        return document.title;
    case DocumentListModel::AuthorRole:
        return document.author.value_or(QString());
    case DocumentListModel::CategoryRole:
        return enumName(document.category);
    case DocumentListModel::FormatRole:
        return enumName(document.format);
    case DocumentListModel::OriginalNameRole:
        return document.originalName;
    case DocumentListModel::SizeBytesRole:
        return document.sizeBytes;
    case DocumentListModel::CharCountRole:
        return document.charCount;
    case DocumentListModel::WordCountRole:
        return document.wordCount;
    case DocumentListModel::IsFavoriteRole:
        return document.isFavorite;
    case DocumentListModel::ImportedAtRole:
        return document.importedAt;
    case DocumentListModel::LastOpenedAtRole:
        // A document never opened gives an invalid QVariant rather than an invalid date.
        return document.lastOpenedAt ? QVariant(*document.lastOpenedAt) : QVariant();
    default:
        return {};
    }
}

// Built once on first use and shared by roleNames and valuesOf, so a row and a map use the same
// names.
const QHash<int, QByteArray>& roleTable()
{
    static const QHash<int, QByteArray> names = {
        {DocumentListModel::IdRole, "documentId"},         {DocumentListModel::TitleRole, "title"},
        {DocumentListModel::AuthorRole, "author"},         {DocumentListModel::CategoryRole, "category"},
        {DocumentListModel::FormatRole, "format"},         {DocumentListModel::OriginalNameRole, "originalName"},
        {DocumentListModel::SizeBytesRole, "sizeBytes"},   {DocumentListModel::CharCountRole, "charCount"},
        {DocumentListModel::WordCountRole, "wordCount"},   {DocumentListModel::IsFavoriteRole, "isFavorite"},
        {DocumentListModel::ImportedAtRole, "importedAt"}, {DocumentListModel::LastOpenedAtRole, "lastOpenedAt"},
        {DocumentListModel::ProgressRole, "progress"},
    };
    return names;
}

} // namespace

// The function has to be callable, since data invokes it without a check, and anything it captures
// must outlive its use by the model.
DocumentListModel::DocumentListModel(std::function<double(const ListedDocument&)> progressOf, QObject* parent)
    : KeyedListModel(parent), m_progressOf(std::move(progressOf))
{}

int DocumentListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ListedDocument& row = m_rows[index.row()];
    if (role == ProgressRole)
        return m_progressOf(row);
    return valueOf(row.document(), role);
}

QHash<int, QByteArray> DocumentListModel::roleNames() const
{
    return roleTable();
}

void DocumentListModel::setRows(const QList<ListedDocument>& rows)
{
    // Taken before the sync so that countChanged fires only when the number of rows differs;
    // swapping one document for another leaves it silent.
    const int before = count();
    // Rows are matched by document id, so ids need to be unique within the list.
    syncRows(m_rows, rows, [](const ListedDocument& row) { return row.id(); });
    if (count() != before)
        emit countChanged();
}

// To be called when the progress function would give new results, as the model cannot notice that
// itself.
void DocumentListModel::reloadProgress()
{
    // An empty list has no first or last row to form the range from. Naming the single role spares
    // views from reading the other fields again.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {ProgressRole});
}

// Needs no model or row: the caller passes the progress, and each role name becomes a key, such as
// "title" or "progress".
QVariantMap DocumentListModel::valuesOf(const Document& document, double progress)
{
    QVariantMap values;
    const QHash<int, QByteArray>& names = roleTable();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()),
                      it.key() == ProgressRole ? QVariant(progress) : valueOf(document, it.key()));
    return values;
}

} // namespace lirafon
