/*
 * Holds a fixed copy of the document the sheet opened with, the edits made to it, and a map of
 * shown values rebuilt whenever the library signals a change. setDocumentId comes first: it fills
 * all three, and without it the save and the deletion return at once. Edits stay in members until
 * save hands them to the library in one synchronous call. A deletion runs as a coroutine instead,
 * so it looks at the shown flag again after its wait.
 */
#include "features/library/document_sheet_state.h"

#include "core/utils/guarded_task.h"
#include "core/utils/white_space.h"
#include "features/library/document_list_model.h"
#include "features/library/library_controller.h"
#include "router/app_routes.h"

#include <algorithm>

namespace lirafon {

namespace {

// Returns a copy, so the result stays valid when a refresh replaces the library's list.
std::optional<Document> documentIn(const QList<ListedDocument>& documents, const QString& id)
{
    const auto found =
        std::find_if(documents.cbegin(), documents.cend(), [&](const ListedDocument& row) { return row.id() == id; });
    if (found == documents.cend())
        return std::nullopt;
    return found->document();
}

} // namespace

DocumentSheetState::DocumentSheetState(LibraryController& library, QObject* parent)
    : QObject(parent), m_library(library)
{
    // Only the shown values follow the library. The opening copy and the edits are left alone, so
    // a refresh never discards what the user has typed.
    connect(&m_library, &LibraryController::documentsChanged, this, &DocumentSheetState::showDocument);
}

void DocumentSheetState::setDocumentId(const QString& id)
{
    // Setting the same id again keeps the edits. An id that was not found leaves m_opening empty,
    // so a repeated call looks it up again.
    if (m_opening && m_opening->id == id)
        return;
    m_opening = documentIn(m_library.documents(), id);
    // The edits are read through the opening getters, so m_opening has to be assigned first.
    m_title = openingTitle();
    m_author = openingAuthor();
    m_category = m_opening ? m_opening->category : DocumentCategory::document;
    emit openingChanged();
    emit editsChanged();
    showDocument();
}

QString DocumentSheetState::openingCategory() const
{
    return m_opening ? enumName(m_opening->category) : QString();
}

void DocumentSheetState::showDocument()
{
    if (!m_opening)
        return;
    // During a deletion the library's refresh drops the row while the sheet is still up; the
    // opening copy then stands in for it.
    const Document shown = documentIn(m_library.documents(), m_opening->id).value_or(*m_opening);
    double progress = 0.0;
    // A store that cannot be read shows no progress.
    callGuarded([&] { progress = m_library.progressOf(shown); });
    m_shownDocument = DocumentListModel::valuesOf(shown, progress);
    emit shownDocumentChanged();
}

void DocumentSheetState::setTitle(const QString& title)
{
    // A field writing back the text it was given emits nothing, which keeps a two-way binding from
    // looping.
    if (title == m_title)
        return;
    m_title = title;
    emit editsChanged();
}

void DocumentSheetState::setAuthor(const QString& author)
{
    if (author == m_author)
        return;
    m_author = author;
    emit editsChanged();
}

void DocumentSheetState::setCategory(const QString& category)
{
    // The current category is the fallback, so an unknown name ends as no change.
    const DocumentCategory chosen = enumFromName(QStringView(category), m_category);
    if (chosen == m_category)
        return;
    m_category = chosen;
    emit editsChanged();
}

void DocumentSheetState::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

QString DocumentSheetState::textEditorPath() const
{
    return m_opening ? AppRoutes::textEditor(m_opening->id) : QString();
}

QString DocumentSheetState::chapterEditorPath() const
{
    return m_opening ? AppRoutes::chapterEditor(m_opening->id) : QString();
}

bool DocumentSheetState::hasChanges() const
{
    if (!m_opening)
        return false;
    // Outer white space alone is no change: " Dune " against "Dune" gives false. A missing author
    // compares as "", so an untouched empty field gives false too.
    return WhiteSpace::trimmed(m_title) != m_opening->title ||
           WhiteSpace::trimmed(m_author) != m_opening->author.value_or(QString()) || m_category != m_opening->category;
}

DocumentSheetState::SaveValues DocumentSheetState::saveValues() const
{
    SaveValues values;
    values.title = WhiteSpace::trimmed(m_title);
    // A title of three spaces trims to "" and the opening title is stored instead.
    if (values.title.isEmpty())
        values.title = openingTitle();
    const QString author = WhiteSpace::trimmed(m_author);
    // An empty field leaves the optional unset, so the library receives no author and not an empty
    // one.
    if (!author.isEmpty())
        values.author = author;
    values.category = m_category;
    return values;
}

bool DocumentSheetState::save(QQuickItem* screen)
{
    return save(ScreenContext::of(screen));
}

bool DocumentSheetState::save(const ScreenContext& screen)
{
    // False here means nothing was written, and no snack is shown.
    if (!m_opening || !hasChanges())
        return false;
    const SaveValues values = saveValues();
    // The update refreshes the library within this call, so shownDocument is already rebuilt when
    // the snack appears.
    const bool saved =
        screen.succeeds([&] { m_library.updateDetails(*m_opening, values.title, values.author, values.category); });
    if (saved)
        screen.showMessage(screen.strings.call(u"library.doc.saved"_qs));
    return saved;
}

void DocumentSheetState::deleteDocument(QQuickItem* screen)
{
    deleteDocument(ScreenContext::of(screen));
}

void DocumentSheetState::deleteDocument(const ScreenContext& screen)
{
    // The confirmation came after a wait: a sheet closed meanwhile deletes nothing.
    if (!m_opening || !m_shown || m_deleting)
        return;
    m_deleting = true;
    // The document is copied into the task, so another id set during the wait cannot change which
    // one is deleted.
    startIntent(this,
                [this, screen, document = *m_opening](Intent intent) { return deleteSteps(intent, screen, document); });
}

QCoro::Task<> DocumentSheetState::deleteSteps(Intent intent, ScreenContext screen, Document document)
{
    std::exception_ptr error;
    try {
        QCoro::Task<> deleting = m_library.deleteDocument(document);
        co_await intent.wait(std::move(deleting));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        // The error is kept until after the try block so that success and failure both pass the
        // check and the flag reset below.
        error = std::current_exception();
    }
    intent.ensureCurrent();
    // Reset after a failure as well, or the guard in deleteDocument would refuse a second try.
    m_deleting = false;
    if (error) {
        // The sheet stays, so the user can try again or close it.
        screen.showFailure(AppFailure::fromException(error));
        co_return;
    }
    // A sheet closed during the wait gets neither the signal nor the snack, though the document is
    // gone.
    if (!m_shown)
        co_return;
    emit deleted();
    screen.showMessage(screen.strings.call(u"library.doc.deleted"_qs));
}

} // namespace lirafon
