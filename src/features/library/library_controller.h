#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "core/widgets/screen_context.h"
#include "data/local/listed_document.h"
#include "data/services/import_outcome.h"
#include "features/library/document_list_model.h"
#include "features/library/library_listing.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <functional>
#include <optional>

namespace lirafon {

class LibraryRepository;

// The imported library: every stored document, the screen's filter, sort and search, a running
// import with its stage, and the last failure or duplicate that an import or an opening gave.
class LibraryController : public QObject
{
    Q_OBJECT
    // The documents that pass the filter and the search, in the sort's order.
    Q_PROPERTY(lirafon::DocumentListModel* visibleDocuments READ visibleDocumentsModel CONSTANT)
    Q_PROPERTY(int documentCount READ documentCount NOTIFY documentsChanged)
    // The last opened document as the list's rows give it, or null when none was ever opened.
    Q_PROPERTY(QVariant continueReading READ continueReadingValues NOTIFY documentsChanged)
    // Member names: "all", "novels", "courses", "documents", "favorites".
    Q_PROPERTY(QString filter READ filterName NOTIFY viewChanged)
    // Member names: "recent", "imported", "title", "length".
    Q_PROPERTY(QString sort READ sortName NOTIFY viewChanged)
    Q_PROPERTY(QString query READ query NOTIFY viewChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY importChanged)
    // The interface-string key of the import's stage; "" when no import runs.
    Q_PROPERTY(QString stageKey READ stageKey NOTIFY importChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY failureChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY failureChanged)

public:
    // Lets go of a document about to be deleted (the player unloads it when it holds it).
    using ReleaseDocument = std::function<QCoro::Task<>(QString documentId)>;

    // Lists the stored documents at once.
    explicit LibraryController(LibraryRepository& repository, ReleaseDocument releaseDocument = {},
                               QObject* parent = nullptr);

    // Reads every stored document again. Store errors pass.
    void refresh();

    // Every stored document, most recently opened or imported first.
    const QList<ListedDocument>& documents() const { return m_documents; }
    // A new list at each call.
    QList<ListedDocument> visibleDocuments() const;
    DocumentListModel* visibleDocumentsModel() { return &m_visible; }
    int documentCount() const { return int(m_documents.size()); }
    // The document opened last; none until one was opened. Read from the store at each call.
    std::optional<Document> continueReading();
    // The saved reading position over the text's length, from 0 to 1. Read from the store.
    double progressOf(const QString& documentId, qint64 charCount);
    double progressOf(const Document& document) { return progressOf(document.id, document.charCount); }

    LibraryFilter filter() const { return m_filter; }
    LibrarySort sort() const { return m_sort; }
    QString query() const { return m_query; }
    QString filterName() const { return enumName(m_filter); }
    QString sortName() const { return enumName(m_sort); }
    bool importing() const { return m_importing; }
    std::optional<ImportStage> stage() const { return m_stage; }
    QString stageKey() const;
    const std::optional<AppFailure>& failure() const { return m_failure; }
    bool hasFailure() const { return m_failure.has_value(); }
    FailureValue failureValue() const { return m_failure ? FailureValue(*m_failure) : FailureValue(); }
    const std::optional<Document>& duplicate() const { return m_duplicate; }

    void setFilter(LibraryFilter filter);
    void setSort(LibrarySort sort);
    // Stored as typed, untrimmed.
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void setFilterByName(const QString& name);
    Q_INVOKABLE void setSortByName(const QString& name);
    // Clears the failure and the duplicate.
    Q_INVOKABLE void dismissFailure();

    // Lets the user pick a file and imports it: the new document, the stored one of the same
    // content (kept as `duplicate`), or none (a closed dialog leaves no failure, any other
    // failure is kept). None at once while another import runs.
    QCoro::Task<std::optional<Document>> importDocument();
    // The same for pasted text; every failure is kept.
    QCoro::Task<std::optional<Document>> importPastedText(QString body, QString title);
    // The document with its text, chapters and position, stamped as opened; none on failure (it
    // is kept). An earlier failure or duplicate stays.
    QCoro::Task<std::optional<DocumentContent>> openDocument(QString documentId);

    // These three let store errors pass to their caller.
    void toggleFavorite(const Document& document);
    void updateDetails(const Document& document, const QString& title, const std::optional<QString>& author,
                       DocumentCategory category);
    // Releases the document first. Refreshes also when the store failed, since the row may be
    // gone already, then rethrows.
    QCoro::Task<> deleteDocument(Document document);

    // From a screen: a failure shows as the error snack with its title; false then.
    Q_INVOKABLE bool toggleFavorite(QQuickItem* screen, const QString& documentId);
    // `author` null or undefined stores none; `category` is a member name.
    Q_INVOKABLE bool updateDetails(QQuickItem* screen, const QString& documentId, const QString& title,
                                   const QVariant& author, const QString& category);
    // Ends with `documentDeleted`, or with the failure's error snack.
    Q_INVOKABLE void deleteDocument(QQuickItem* screen, const QString& documentId);
    // From 0 to 1; 0 when it cannot be read.
    Q_INVOKABLE double progressOf(const QString& documentId);
    QVariant continueReadingValues();

signals:
    // The stored documents were read again.
    void documentsChanged();
    // The filter, the sort or the search changed.
    void viewChanged();
    // An import started, reached a stage or ended.
    void importChanged();
    void failureChanged();
    void documentDeleted(const QString& documentId);

private:
    std::optional<Document> documentWithId(const QString& documentId) const;
    void showVisible();
    void setStage(ImportStage stage);
    void setImporting(std::optional<ImportStage> stage);
    void setFailure(std::optional<AppFailure> failure);
    // The outcome's document after a refresh; a duplicate is kept.
    Document take(const ImportOutcome& outcome);
    // Keeps what an import or an opening failed with; other errors as the unknown failure.
    void keepFailure(std::exception_ptr error, bool dropCancelled);
    // Marks the import as running from its first stage until `start`'s import ends.
    QCoro::Task<std::optional<Document>>
    runImport(ImportStage firstStage, std::function<QCoro::Task<ImportOutcome>()> start, bool dropCancelled);
    QCoro::Task<> deleteFromScreen(Intent intent, ScreenContext context, QString documentId);

    LibraryRepository& m_repository;
    ReleaseDocument m_releaseDocument;
    QList<ListedDocument> m_documents;
    DocumentListModel m_visible;
    LibraryFilter m_filter = LibraryFilter::all;
    LibrarySort m_sort = LibrarySort::recent;
    QString m_query;
    bool m_importing = false;
    std::optional<ImportStage> m_stage;
    std::optional<AppFailure> m_failure;
    std::optional<Document> m_duplicate;
};

} // namespace lirafon
