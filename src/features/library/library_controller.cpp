/*
 * Keeps the library's documents in memory and in step with the repository: a change is written
 * first, then refresh reads the whole list again, passes the filtered and sorted rows to the list
 * model and signals. Imports and openings are coroutines that turn an error into stored failure
 * state and return no value. Edits and deletions let the error reach their caller instead. The
 * overloads taking a QQuickItem find the document by id, call the typed versions and report errors
 * through that screen.
 */
#include "features/library/library_controller.h"

#include "core/utils/guarded_task.h"
#include "data/repositories/library_repository.h"

#include <algorithm>

namespace lirafon {

// The model's callback captures this and runs later, when a view asks for a row's progress. The
// first refresh sits in the body because it needs m_visible already built.
LibraryController::LibraryController(LibraryRepository& repository, ReleaseDocument releaseDocument, QObject* parent)
    : QObject(parent), m_repository(repository), m_releaseDocument(std::move(releaseDocument)),
      m_visible([this](const ListedDocument& row) {
          // Read while a view draws: a store error shows no progress.
          double progress = 0.0;
          callGuarded([&] { progress = progressOf(row.id(), row.charCount()); });
          return progress;
      })
{
    refresh();
}

void LibraryController::refresh()
{
    // If the listing throws, the old list stays and nothing is signalled.
    m_documents = m_repository.listAllDocuments();
    showVisible();
    // Emitted last, because listeners read the documents again from inside their slots.
    emit documentsChanged();
}

QList<ListedDocument> LibraryController::visibleDocuments() const
{
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return lirafon::visibleDocuments(m_documents, m_filter, m_sort, m_query);
}

// Used alone when only the filter, sort or query changes: the rows are computed again from memory,
// with no repository read and no documentsChanged.
void LibraryController::showVisible()
{
    m_visible.setRows(visibleDocuments());
}

std::optional<Document> LibraryController::continueReading()
{
    const QList<Document> recent = m_repository.recentlyOpened();
    if (recent.isEmpty())
        return std::nullopt;
    // The repository's order decides which document this is; nothing is sorted here.
    return recent.first();
}

double LibraryController::progressOf(const QString& documentId, qint64 charCount)
{
    // An empty text has no progress. Returning here avoids a division by zero and a read of the
    // store.
    if (charCount <= 0)
        return 0.0;
    const qint64 offset = m_repository.positionOf(documentId).charOffset;
    // Offset 250 of 1000 characters gives 0.25. A saved offset of 1200 in the same text would give
    // 1.2 and is held at 1.0.
    return std::clamp(double(offset) / double(charCount), 0.0, 1.0);
}

QString LibraryController::stageKey() const
{
    if (!m_stage)
        return QString();
    switch (*m_stage) {
    case ImportStage::picking:
        return u"library.step.picker"_qs;
    case ImportStage::reading:
        return u"library.step.reading"_qs;
    case ImportStage::extracting:
        return u"library.step.analysing"_qs;
    case ImportStage::saving:
        // Saving shares the return after the switch, so the function has a value on every path.
        break;
    }
    return u"library.step.saving"_qs;
}

void LibraryController::setFilter(LibraryFilter filter)
{
    if (filter == m_filter)
        return;
    // The member is set before showVisible, which reads it, and viewChanged follows once the rows
    // match. Sort and search keep the same order.
    m_filter = filter;
    showVisible();
    emit viewChanged();
}

void LibraryController::setSort(LibrarySort sort)
{
    if (sort == m_sort)
        return;
    m_sort = sort;
    showVisible();
    emit viewChanged();
}

void LibraryController::search(const QString& text)
{
    if (text == m_query)
        return;
    m_query = text;
    showVisible();
    emit viewChanged();
}

void LibraryController::setFilterByName(const QString& name)
{
    // An unknown name gives no value and leaves the current filter in place.
    if (const std::optional<LibraryFilter> filter = enumFromName<LibraryFilter>(QStringView(name)))
        setFilter(*filter);
}

void LibraryController::setSortByName(const QString& name)
{
    if (const std::optional<LibrarySort> sort = enumFromName<LibrarySort>(QStringView(name)))
        setSort(*sort);
}

void LibraryController::dismissFailure()
{
    // Failure and duplicate share one signal and are dismissed together, so either being set is
    // enough to go on.
    if (!m_failure && !m_duplicate)
        return;
    m_failure.reset();
    m_duplicate.reset();
    emit failureChanged();
}

void LibraryController::setFailure(std::optional<AppFailure> failure)
{
    m_failure = std::move(failure);
    emit failureChanged();
}

void LibraryController::setImporting(std::optional<ImportStage> stage)
{
    // Flag and stage come from the same optional: a stage starts an import, nullopt ends it.
    m_importing = stage.has_value();
    m_stage = stage;
    emit importChanged();
}

void LibraryController::setStage(ImportStage stage)
{
    // The import reports picking too, which the controller has already shown.
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit importChanged();
}

Document LibraryController::take(const ImportOutcome& outcome)
{
    // The list is read again before the outcome is examined, so the returned document can already
    // be found in it by id.
    refresh();
    if (const auto* duplicate = std::get_if<DuplicateDocument>(&outcome)) {
        // The duplicate is recorded for the screen, and the stored document is returned as if it
        // had just been imported, so callers can open either in the same way.
        m_duplicate = duplicate->existing;
        emit failureChanged();
        return duplicate->existing;
    }
    return std::get<ImportedDocument>(outcome).document;
}

void LibraryController::keepFailure(std::exception_ptr error, bool dropCancelled)
{
    AppFailure failure = AppFailure::fromException(error);
    // A closed file dialog is not an error to show: no failure is set and no signal goes out.
    if (dropCancelled && failure.kind() == FailureKind::cancelled)
        return;
    setFailure(std::move(failure));
}

QCoro::Task<std::optional<Document>> LibraryController::importDocument()
{
    const QPointer<LibraryController> self(this);
    // The stage callback runs between the import's waits, by which time the controller may be gone.
    ImportStageCallback onStage = [self](ImportStage stage) {
        if (self)
            self->setStage(stage);
    };
    // The repository call is wrapped in a function so that it starts only after runImport has
    // passed its guard; a second request therefore opens no second dialog.
    QCoro::Task<std::optional<Document>> running = runImport(
        ImportStage::picking, [this, onStage] { return m_repository.importDocument(onStage); }, true);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<Document>> LibraryController::importPastedText(QString body, QString title)
{
    // Pasted text needs no picking or reading, so it starts at saving, and with no stage callback
    // it stays there. A cancelled failure would be kept here, unlike for a file.
    QCoro::Task<std::optional<Document>> running = runImport(
        ImportStage::saving, [this, body, title] { return m_repository.importPastedText(body, title); }, false);
    co_return co_await std::move(running);
}

QCoro::Task<std::optional<Document>> LibraryController::runImport(ImportStage firstStage,
                                                                  std::function<QCoro::Task<ImportOutcome>()> start,
                                                                  bool dropCancelled)
{
    // A refused import returns nullopt and leaves failure, duplicate and stage as they are, so the
    // running import is undisturbed.
    if (m_importing)
        co_return std::nullopt;
    // The last import's result is cleared before the new one starts, so whatever is set afterwards
    // belongs to this run.
    if (m_failure || m_duplicate) {
        m_failure.reset();
        m_duplicate.reset();
        emit failureChanged();
    }
    // Comes before start, so the first stage shows at once and another import arriving during the
    // wait meets the guard above.
    setImporting(firstStage);

    const Intent intent(this, nullptr);
    std::optional<Document> document;
    try {
        QCoro::Task<ImportOutcome> importing = start();
        const ImportOutcome outcome = co_await intent.wait(std::move(importing));
        // Inside the try because take refreshes the list: a store error there is kept as a failure
        // like one from the import.
        document = take(outcome);
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        document.reset();
        keepFailure(std::current_exception(), dropCancelled);
    }
    // Reached after success and after a kept failure alike, so the next import can start. The
    // failure is signalled before the import is shown as ended.
    setImporting(std::nullopt);
    co_return document;
}

QCoro::Task<std::optional<DocumentContent>> LibraryController::openDocument(QString documentId)
{
    const Intent intent(this, nullptr);
    std::optional<DocumentContent> content;
    try {
        QCoro::Task<DocumentContent> opening = m_repository.open(documentId);
        content = co_await intent.wait(std::move(opening));
        // The new opening time changes the order and the continue card.
        refresh();
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        // The content may already be set when the refresh throws. Clearing it keeps the rule
        // callers depend on: no content comes with a failure to show.
        content.reset();
        keepFailure(std::current_exception(), false);
    }
    co_return content;
}

void LibraryController::toggleFavorite(const Document& document)
{
    // The new value comes from the copy passed in, not from the store: two calls with the same
    // copy, not a favourite, both write true.
    m_repository.setFavorite(document.id, !document.isFavorite);
    refresh();
}

void LibraryController::updateDetails(const Document& document, const QString& title,
                                      const std::optional<QString>& author, DocumentCategory category)
{
    // A write that throws skips the refresh, and the exception goes to the caller.
    m_repository.updateDetails(document.id, title, author, category);
    refresh();
}

QCoro::Task<> LibraryController::deleteDocument(Document document)
{
    const Intent intent(this, nullptr);
    // The release is optional, but when present it must finish first. If it throws, the deletion
    // ends here with the store untouched.
    if (m_releaseDocument) {
        // Nothing goes on reading a document that is going away.
        QCoro::Task<> releasing = m_releaseDocument(document.id);
        co_await intent.wait(std::move(releasing));
    }
    std::exception_ptr failure;
    try {
        QCoro::Task<> deleting = m_repository.deleteDocument(document.id);
        co_await intent.wait(std::move(deleting));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        // Held back so the list is refreshed after a failed deletion too; the caller gets the
        // exception afterwards.
        failure = std::current_exception();
    }
    refresh();
    if (failure)
        std::rethrow_exception(failure);
}

// Searches the full list and not the visible rows, so a document hidden by the filter or the query
// is still found. The result is a copy, because the updates made with it replace m_documents.
std::optional<Document> LibraryController::documentWithId(const QString& documentId) const
{
    const auto found = std::find_if(m_documents.cbegin(), m_documents.cend(),
                                    [&](const ListedDocument& row) { return row.id() == documentId; });
    if (found == m_documents.cend())
        return std::nullopt;
    return found->document();
}

bool LibraryController::toggleFavorite(QQuickItem* screen, const QString& documentId)
{
    return ScreenContext::of(screen).succeeds([&] {
        // An id no longer in the list changes nothing and raises no error.
        if (const std::optional<Document> document = documentWithId(documentId))
            toggleFavorite(*document);
    });
}

bool LibraryController::updateDetails(QQuickItem* screen, const QString& documentId, const QString& title,
                                      const QVariant& author, const QString& category)
{
    return ScreenContext::of(screen).succeeds([&] {
        if (const std::optional<Document> document = documentWithId(documentId)) {
            // Null and undefined from QML both mean no author.
            const std::optional<QString> givenAuthor =
                author.isNull() || !author.isValid() ? std::nullopt : std::optional<QString>(author.toString());
            // The document's present category is the fallback, so an unknown name does not change
            // it.
            updateDetails(*document, title, givenAuthor, enumFromName(QStringView(category), document->category));
        }
    });
}

void LibraryController::deleteDocument(QQuickItem* screen, const QString& documentId)
{
    const ScreenContext context = ScreenContext::of(screen);
    // The screen's context is taken before the task starts and carried by value, so a failure can
    // be reported after the wait.
    startIntent(this,
                [this, context, documentId](Intent intent) { return deleteFromScreen(intent, context, documentId); });
}

QCoro::Task<> LibraryController::deleteFromScreen(Intent intent, ScreenContext context, QString documentId)
{
    const std::optional<Document> document = documentWithId(documentId);
    // An id that is not in the list ends here without a message or a signal.
    if (!document)
        co_return;
    try {
        QCoro::Task<> deleting = deleteDocument(*document);
        co_await intent.wait(std::move(deleting));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        context.showFailure(AppFailure::fromException(std::current_exception()));
        co_return;
    }
    // Sent only after a successful deletion, when the refreshed list no longer comes from before
    // it.
    emit documentDeleted(documentId);
}

double LibraryController::progressOf(const QString& documentId)
{
    // This value stands when the id is unknown or the store cannot be read.
    double progress = 0.0;
    callGuarded([&] {
        if (const std::optional<Document> document = documentWithId(documentId))
            progress = progressOf(*document);
    });
    return progress;
}

QVariant LibraryController::continueReadingValues()
{
    // Stays invalid, which QML reads as undefined, when no document was opened yet or the store
    // fails. Otherwise it holds the same role names as a row of the list.
    QVariant values;
    callGuarded([&] {
        if (const std::optional<Document> document = continueReading())
            values = DocumentListModel::valuesOf(*document, progressOf(*document));
    });
    return values;
}

} // namespace lirafon
