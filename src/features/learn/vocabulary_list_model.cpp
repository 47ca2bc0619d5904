/*
 * Serves saved words to views as a flat list, one field per role. New data comes in as a whole
 * list through setEntries, which hands the stored rows, the new ones, a key and a comparison to
 * syncRows. Role names, the cases in data and the compared fields have to stay in step.
 */
#include "features/learn/vocabulary_list_model.h"

namespace lirafon {

namespace {

// Also compares fields that no role shows, such as normalised and documentId. A field missing here
// could change without the two entries counting as different.
bool sameEntry(const VocabularyEntry& a, const VocabularyEntry& b)
{
    return a.id == b.id && a.word == b.word && a.normalised == b.normalised && a.documentId == b.documentId &&
           a.context == b.context && a.note == b.note && a.box == b.box && a.dueAt == b.dueAt &&
           a.reviews == b.reviews && a.successes == b.successes && a.createdAt == b.createdAt;
}

} // namespace

int VocabularyListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant VocabularyListModel::data(const QModelIndex& index, int role) const
{
    // Rejects an invalid, foreign, out-of-range or nested index, which keeps the row lookup below
    // within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VocabularyEntry& entry = m_entries[index.row()];
    switch (role) {
    case EntryIdRole:
        return entry.id;
    case Qt::DisplayRole:
    case WordRole:
        return entry.word;
    case HasNoteRole:
        return entry.note.has_value();
    // Tells a missing note from an empty one, since NoteRole gives an empty string for both.
    case NoteRole:
        return entry.note.value_or(QString());
    case HasContextRole:
        return entry.context.has_value();
    case ContextRole:
        return entry.context.value_or(QString());
    case BoxRole:
        return entry.box;
    case DueAtRole:
        return entry.dueAt;
    case ReviewsRole:
        return entry.reviews;
    case SuccessesRole:
        return entry.successes;
    case CreatedAtRole:
        return entry.createdAt;
    default:
        return {};
    }
}

QHash<int, QByteArray> VocabularyListModel::roleNames() const
{
    return {
        {EntryIdRole, "entryId"},
        {WordRole, "word"},
        {HasNoteRole, "hasNote"},
        {NoteRole, "note"},
        {HasContextRole, "hasContext"},
        {ContextRole, "context"},
        {BoxRole, "box"},
        {DueAtRole, "dueAt"},
        {ReviewsRole, "reviews"},
        {SuccessesRole, "successes"},
        {CreatedAtRole, "createdAt"},
    };
}

void VocabularyListModel::setEntries(const QList<VocabularyEntry>& entries)
{
    syncRows(
        m_entries, entries, [](const VocabularyEntry& entry) { return entry.id; }, sameEntry);
}

} // namespace lirafon
