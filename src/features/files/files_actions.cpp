/*
 * Runs the device shelf's operations as coroutines and tells the user how each one ended. Each
 * coroutine takes the screen's handles first, waits for the controller, then reads the outcome
 * from the controller's state or the returned document; a removal reports through a thrown error
 * instead. The overloads for QML take the screen's context at once and pass it to the coroutine of
 * the same name.
 */
#include "features/files/files_actions.h"

#include "features/files/files_controller.h"
#include "features/library/library_actions.h"

#include <algorithm>

namespace lirafon {

namespace {

QString scannedText(const AppStrings& strings, qint64 count)
{
    return strings.plural(u"files.scanned"_qs, count);
}

} // namespace

FilesActions::FilesActions(FilesController& files, LibraryActions& library, QObject* parent)
    : QObject(parent), m_files(files), m_library(library)
{}

QCoro::Task<> FilesActions::rescanStorageFolders(ScreenContext screen)
{
    const PendingOpen pending = m_library.pendingOpen(screen);
    const Intent intent(this, nullptr);
    QCoro::Task<> scanning = m_files.rescan();
    co_await intent.wait(std::move(scanning));
    if (const std::optional<AppFailure>& failure = m_files.failure()) {
        pending.showError(failure->title());
    } else {
        // A cancelled scan leaves neither a failure nor a report, so it ends with the count of the
        // indexed files.
        const std::optional<ScanReport>& report = m_files.report();
        if (report && (report->limitReached || report->truncated))
            pending.showMessage(pending.strings().call(u"files.limitReached"_qs, {{u"count"_qs, report->filesFound}}));
        else
            pending.showMessage(scannedText(pending.strings(), m_files.countAll()));
    }
    // This clears the report along with the failure, so it has to come after both were read: the
    // references above point into the controller.
    m_files.dismissFailure();
}

QCoro::Task<> FilesActions::addStorageFolder(ScreenContext screen)
{
    const PendingOpen pending = m_library.pendingOpen(screen);
    // Taken before addFolder is called, because the controller reads its folders again when that
    // ends. Going from 2 folders to 3 shows the message, staying at 2 shows nothing.
    const qsizetype foldersBefore = m_files.folders().size();
    const Intent intent(this, nullptr);
    QCoro::Task<> adding = m_files.addFolder();
    co_await intent.wait(std::move(adding));
    if (const std::optional<AppFailure>& failure = m_files.failure()) {
        pending.showError(failure->title());
        m_files.dismissFailure();
    } else if (m_files.folders().size() != foldersBefore) {
        // A closed chooser, or a folder granted before, adds none and shows nothing.
        pending.showMessage(scannedText(pending.strings(), m_files.countAll()));
    }
}

QCoro::Task<> FilesActions::removeStorageFolder(ScreenContext screen, StorageFolder folder)
{
    const PendingOpen pending = m_library.pendingOpen(screen);
    const Intent intent(this, nullptr);
    // The controller throws a removal's error instead of keeping it in failure(), so it is turned
    // into a snack here.
    try {
        QCoro::Task<> removing = m_files.removeFolder(folder);
        co_await intent.wait(std::move(removing));
    } catch (const IntentAbandoned&) {
        // Passed on ahead of the catch-all below, which would show the abandoned wait as an error.
        throw;
    } catch (...) {
        pending.showError(AppFailure::fromException(std::current_exception()).title());
        co_return;
    }
    pending.showMessage(pending.strings().call(u"files.folderRemoved"_qs));
}

QCoro::Task<> FilesActions::openDeviceFile(ScreenContext screen, DeviceFile file)
{
    PendingOpen pending = m_library.pendingOpen(screen);
    const Intent intent(this, nullptr);
    QCoro::Task<std::optional<Document>> opening = m_files.openFile(file);
    const std::optional<Document> document = co_await intent.wait(std::move(opening));
    if (!document) {
        // Without a failure the opening was cancelled, or refused because another operation was
        // running; both end without a snack.
        if (const std::optional<AppFailure>& failure = m_files.failure()) {
            pending.showError(failure->title());
            m_files.dismissFailure();
        }
        co_return;
    }
    // Only the document the file was linked to was there already: a deleted one was imported anew.
    if (file.libraryDocumentId == document->id)
        pending.showMessage(pending.strings().call(u"files.alreadyImported"_qs));
    else if (file.kind == FileKind::image)
        pending.showMessage(pending.strings().call(u"files.ocrDone"_qs));
    QCoro::Task<> showing = pending.open(*document);
    co_await intent.wait(std::move(showing));
}

void FilesActions::rescanStorageFolders(QQuickItem* screen)
{
    const ScreenContext context = ScreenContext::of(screen);
    startIntent(this, [this, context](Intent) { return rescanStorageFolders(context); });
}

void FilesActions::addStorageFolder(QQuickItem* screen)
{
    const ScreenContext context = ScreenContext::of(screen);
    startIntent(this, [this, context](Intent) { return addStorageFolder(context); });
}

void FilesActions::removeStorageFolder(QQuickItem* screen, const QString& treeUri)
{
    const ScreenContext context = ScreenContext::of(screen);
    const auto found = std::find_if(m_files.folders().cbegin(), m_files.folders().cend(),
                                    [&](const StorageFolder& folder) { return folder.treeUri == treeUri; });
    if (found == m_files.folders().cend())
        return;
    // A copy, since the iterator points into the controller's rows, which a refresh can change
    // before the removal ends.
    const StorageFolder folder = *found;
    startIntent(this, [this, context, folder](Intent) { return removeStorageFolder(context, folder); });
}

} // namespace lirafon
