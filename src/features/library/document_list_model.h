#pragma once

#include "core/utils/keyed_list_model.h"
#include "data/local/listed_document.h"

#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lirafon {

// The documents the library screen lists, synced row by row: a refresh after an import, a
// favourite, a detail change or a deletion signals only the rows it touched. A row's progress is
// read from the store when a view asks for it.
class DocumentListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library's list comes from Library.visibleDocuments.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        // "" when the document has none.
        AuthorRole,
        // The category's member name: "novel", "course" or "document".
        CategoryRole,
        // The format's member name, e.g. "pdf".
        FormatRole,
        OriginalNameRole,
        SizeBytesRole,
        CharCountRole,
        WordCountRole,
        IsFavoriteRole,
        ImportedAtRole,
        // Undefined for a document never opened.
        LastOpenedAtRole,
        // From 0 to 1: the saved reading position over the text's length.
        ProgressRole,
    };

    // `progressOf` reads a document's progress from the store.
    explicit DocumentListModel(std::function<double(const ListedDocument&)> progressOf, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<ListedDocument>& rows() const { return m_rows; }
    void setRows(const QList<ListedDocument>& rows);
    // The progress of every row is read again, by the views for the rows they show (after a
    // listening, which moves the saved positions without changing the documents).
    Q_INVOKABLE void reloadProgress();

    // One document as a view reads it: the role names with their values.
    static QVariantMap valuesOf(const Document& document, double progress);

signals:
    void countChanged();

private:
    std::function<double(const ListedDocument&)> m_progressOf;
    QList<ListedDocument> m_rows;
};

} // namespace lirafon
