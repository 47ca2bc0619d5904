/*
 * Keeps the device shelf's state in step with the repository and lets one scan, folder choice or
 * file opening run at a time. The stage acts as the lock: these operations return at once unless
 * it is idle, set it before their first wait and, unless abandoned, end in finish(), which frees
 * it and reads the store again. Their errors are kept as the failure, while those of the grant
 * sync and of a removal pass to the caller. Removing a folder and flipping a favourite do not look
 * at the stage; they change the store, then refresh.
 */
#include "features/files/files_controller.h"

#include "core/utils/clock.h"

#include <algorithm>

namespace lirafon {

namespace {

// The report that hit a limit, else the first one, else the report of nothing scanned.
ScanReport mostTelling(const QList<ScanReport>& reports)
{
    // The first limited report wins even when a later folder hit a limit too, so its numbers are
    // those of one folder, not a total.
    const auto limited = std::find_if(reports.cbegin(), reports.cend(),
                                      [](const ScanReport& report) { return report.limitReached || report.truncated; });
    if (limited != reports.cend())
        return *limited;
    return reports.isEmpty() ? ScanReport() : reports.first();
}

} // namespace

FilesController::FilesController(DeviceLibraryRepository& repository, const Clock& clock, QObject* parent)
    : QObject(parent), m_repository(repository), m_clock(clock)
{}

QCoro::Task<> FilesController::load()
{
    if (m_loaded)
        co_return;
    // Set before the first wait, so a second call made while the grants are syncing returns at
    // once. It stays set when the sync fails.
    m_loaded = true;
    const Intent intent(this, nullptr);
    QCoro::Task<> syncing = m_repository.syncGrants();
    co_await intent.wait(std::move(syncing));
    // Has to come before the staleness check, which looks at the folder rows read here.
    refresh();
    if (foldersAreStale()) {
        QCoro::Task<> scanning = rescan();
        co_await std::move(scanning);
    }
}

void FilesController::startLoad()
{
    startIntent(this, [this](Intent intent) { return loadSteps(intent); });
}

QCoro::Task<> FilesController::loadSteps(Intent intent)
{
    QCoro::Task<> loading = load();
    co_await intent.wait(std::move(loading));
}

bool FilesController::foldersAreStale() const
{
    const QDateTime now = m_clock.now();
    return std::any_of(folders().cbegin(), folders().cend(), [&](const StorageFolder& folder) {
        // The limit is 43,200,000 ms: a folder scanned at 08:00 is still fresh at 20:00 exactly
        // and stale one millisecond later. A scan time ahead of the clock gives a negative span
        // and counts as fresh.
        return folder.isAvailable && (!folder.scannedAt || folder.scannedAt->msecsTo(now) > staleAfterMs);
    });
}

void FilesController::refresh()
{
    m_folders.setRows(m_repository.folders());
    m_countsByKind = m_repository.countsByKind();
    m_countAll = m_repository.countAll();
    m_countFavorites = m_repository.countFavorites();
    m_countRecents = m_repository.countRecents();
    // Sent on every refresh, without comparing the counts with the earlier ones.
    emit countsChanged();
}

QCoro::Task<> FilesController::rescan()
{
    if (m_stage != FilesStage::idle || !hasFolders())
        co_return;
    begin(FilesStage::scanning);
    const Intent intent(this, nullptr);
    try {
        QCoro::Task<QList<ScanReport>> scanning = m_repository.scanAll(progressReporter(false));
        const QList<ScanReport> reports = co_await intent.wait(std::move(scanning));
        m_report = mostTelling(reports);
    } catch (const IntentAbandoned&) {
        // Leaves without finish(), so an abandoned scan writes no member on its way out.
        throw;
    } catch (...) {
        keepFailure(std::current_exception());
    }
    finish();
}

QCoro::Task<> FilesController::addFolder()
{
    if (m_stage != FilesStage::idle)
        co_return;
    begin(FilesStage::granting);
    const Intent intent(this, nullptr);
    try {
        // The folder's own scan report is not kept.
        QCoro::Task<std::optional<StorageFolder>> adding = m_repository.addFolder(progressReporter(true));
        co_await intent.wait(std::move(adding));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        keepFailure(std::current_exception());
    }
    finish();
}

QCoro::Task<std::optional<Document>> FilesController::openFile(DeviceFile file)
{
    if (m_stage != FilesStage::idle)
        co_return std::nullopt;
    // Clears the failure alone; unlike begin(), this leaves the last scan's report in place.
    if (m_failure) {
        m_failure.reset();
        emit failureChanged();
    }
    setStage(FilesStage::opening);
    const Intent intent(this, nullptr);
    std::optional<Document> document;
    try {
        QCoro::Task<Document> opening = m_repository.open(file);
        document = co_await intent.wait(std::move(opening));
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        document.reset();
        keepFailure(std::current_exception());
    }
    finish();
    co_return document;
}

QCoro::Task<> FilesController::removeFolder(StorageFolder folder)
{
    const Intent intent(this, nullptr);
    QCoro::Task<> removing = m_repository.removeFolder(folder.treeUri);
    co_await intent.wait(std::move(removing));
    // Not reached when the removal throws, so the rows and counts then stay as they were.
    refresh();
}

void FilesController::toggleFavorite(const DeviceFile& file)
{
    // The new flag is the opposite of the one in the given copy, not of the stored one, so the
    // copy has to be current.
    m_repository.setFavorite(file, !file.isFavorite);
    refresh();
}

void FilesController::showShelf(bool device)
{
    if (device == m_showDevice)
        return;
    m_showDevice = device;
    emit showDeviceChanged();
}

void FilesController::dismissFailure()
{
    if (!m_failure && !m_report)
        return;
    m_failure.reset();
    m_report.reset();
    emit failureChanged();
}

QVariantMap FilesController::countsByKindValues() const
{
    QVariantMap counts;
    for (auto it = m_countsByKind.cbegin(); it != m_countsByKind.cend(); ++it)
        counts.insert(enumName(it.key()), it.value());
    return counts;
}

void FilesController::begin(FilesStage stage)
{
    if (m_failure || m_report) {
        m_failure.reset();
        m_report.reset();
        emit failureChanged();
    }
    setStage(stage);
}

void FilesController::finish()
{
    // The stage is freed before the refresh, whose store errors pass, so a failing read does not
    // leave the shelf busy.
    setStage(FilesStage::idle);
    setProgress(std::nullopt);
    refresh();
}

void FilesController::setStage(FilesStage stage)
{
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void FilesController::setProgress(std::optional<ScanProgress> progress)
{
    // Only a repeated clearing is dropped; every progress report sends the signal, even one equal
    // to the last.
    if (!progress && !m_progress)
        return;
    m_progress = std::move(progress);
    emit progressChanged();
}

void FilesController::keepFailure(std::exception_ptr error)
{
    AppFailure failure = AppFailure::fromException(error);
    // The operation cleared the old failure when it started, so a cancelled one ends with none.
    if (failure.kind() == FailureKind::cancelled)
        return;
    m_failure = std::move(failure);
    emit failureChanged();
}

ScanProgressCallback FilesController::progressReporter(bool setsScanning)
{
    // Reported between the scan's waits, by which time the controller may be gone.
    return [self = QPointer<FilesController>(this), setsScanning](const ScanProgress& progress) {
        if (!self)
            return;
        // A folder choice begins as granting, and its first progress report moves it to scanning.
        // Later reports change nothing here, as setStage ignores an equal stage.
        if (setsScanning)
            self->setStage(FilesStage::scanning);
        self->setProgress(progress);
    };
}

} // namespace lirafon
