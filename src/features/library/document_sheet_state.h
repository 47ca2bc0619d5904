#pragma once

#include "core/utils/intent.h"
#include "core/widgets/screen_context.h"
#include "domain/entities/document.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lirafon {

class LibraryController;

// The document sheet's state: the document it was opened with, the edits of its title, author and
// category compared with that document, the save and the deletion. The shown document follows the
// library (a favourite toggled in the sheet shows at once); the edits are always compared with,
// and saved against, the opening document.
//
// The sheet sets `documentId` when it opens, hands every change of its fields to `title`, `author`
// and `category`, and sets `shown` to false as it closes: a deletion that ends after that touches
// nothing.
class DocumentSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString documentId READ documentId WRITE setDocumentId NOTIFY openingChanged)
    // What the fields start with: the opening document's title, author ("" when none) and
    // category name.
    Q_PROPERTY(QString openingTitle READ openingTitle NOTIFY openingChanged)
    Q_PROPERTY(QString openingAuthor READ openingAuthor NOTIFY openingChanged)
    Q_PROPERTY(QString openingCategory READ openingCategory NOTIFY openingChanged)
    // The library's entry of that id, else the opening document, by the role names of the
    // library's list (progress included); empty before `documentId` is set.
    Q_PROPERTY(QVariantMap shownDocument READ shownDocument NOTIFY shownDocumentChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY editsChanged)
    Q_PROPERTY(QString author READ author WRITE setAuthor NOTIFY editsChanged)
    // A category's member name.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY editsChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY editsChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // The routes of the document's text and chapter editors.
    Q_PROPERTY(QString textEditorPath READ textEditorPath NOTIFY openingChanged)
    Q_PROPERTY(QString chapterEditorPath READ chapterEditorPath NOTIFY openingChanged)

public:
    // What a save stores.
    struct SaveValues
    {
        QString title;
        std::optional<QString> author;
        DocumentCategory category = DocumentCategory::document;
    };

    explicit DocumentSheetState(LibraryController& library, QObject* parent = nullptr);
    // Over the application's library.
    explicit DocumentSheetState(QObject* parent = nullptr);

    QString documentId() const { return m_opening ? m_opening->id : QString(); }
    // Takes the library's document of that id as the opening one, and its values as the edits.
    void setDocumentId(const QString& id);
    const std::optional<Document>& opening() const { return m_opening; }
    QString openingTitle() const { return m_opening ? m_opening->title : QString(); }
    QString openingAuthor() const { return m_opening ? m_opening->author.value_or(QString()) : QString(); }
    QString openingCategory() const;
    QVariantMap shownDocument() const { return m_shownDocument; }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString author() const { return m_author; }
    void setAuthor(const QString& author);
    QString category() const { return enumName(m_category); }
    void setCategory(const QString& category);
    DocumentCategory categoryValue() const { return m_category; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    QString textEditorPath() const;
    QString chapterEditorPath() const;

    // The trimmed title or the trimmed author differs from the opening document's, or the
    // category does (exact text equality).
    bool hasChanges() const;
    // The trimmed title, or the opening title when that is empty; the trimmed author, or none
    // when that is empty; the chosen category.
    SaveValues saveValues() const;

    // Stores the save values: true with the snack "library.doc.saved"; a failure shows as the error
    // snack with its title, and the sheet stays.
    Q_INVOKABLE bool save(QQuickItem* screen);
    bool save(const ScreenContext& screen);
    // Once the user confirmed: deletes the opening document and, when the sheet is still shown,
    // emits `deleted` with the snack "library.doc.deleted". A failure shows as the error snack with
    // its title, and the sheet stays.
    Q_INVOKABLE void deleteDocument(QQuickItem* screen);
    void deleteDocument(const ScreenContext& screen);

signals:
    void openingChanged();
    void shownDocumentChanged();
    void editsChanged();
    void shownChanged();
    // The document is gone: the sheet closes.
    void deleted();

private:
    void showDocument();
    QCoro::Task<> deleteSteps(Intent intent, ScreenContext screen, Document document);

    LibraryController& m_library;
    std::optional<Document> m_opening;
    QVariantMap m_shownDocument;
    QString m_title;
    QString m_author;
    DocumentCategory m_category = DocumentCategory::document;
    bool m_shown = true;
    bool m_deleting = false;
};

} // namespace lirafon
