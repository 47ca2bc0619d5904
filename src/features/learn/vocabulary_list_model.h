/*
 * Declares a flat list model that owns a copy of the entries and shows each field under its own
 * role.
 */
#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/vocabulary_entry.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The saved words, newest first, one row per entry keyed by its id.
class VocabularyListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Starts above Qt::UserRole to stay clear of Qt's built-in roles. A new role also needs a case
    // in data and a name in roleNames.
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        WordRole,
        HasNoteRole,
        NoteRole,
        HasContextRole,
        ContextRole,
        BoxRole,
        DueAtRole,
        ReviewsRole,
        SuccessesRole,
        CreatedAtRole,
    };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the complete list in display order, not just the changes.
    void setEntries(const QList<VocabularyEntry>& entries);

private:
    QList<VocabularyEntry> m_entries;
};

} // namespace lirafon
