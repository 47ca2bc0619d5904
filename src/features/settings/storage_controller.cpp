/*
 * Runs the storage page's work as coroutines: measuring, emptying the cache and deleting
 * everything. The start methods launch an intent that awaits the matching task and reports its
 * outcome by signals. Both cleaning tasks pass through run(), whose busy flag admits one at a
 * time, while measurements may overlap and are counted. The controller can be destroyed during an
 * await, so load(), run() and clearCache() check a QPointer before they touch members again.
 */
#include "features/settings/storage_controller.h"

#include "data/repositories/storage_repository.h"
#include "features/settings/storage_usage.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>

namespace lirafon {

StorageController::StorageController(StorageRepository& repository, StorageCleanup cleanup, QObject* parent)
    : QObject(parent), m_repository(repository), m_cleanup(std::move(cleanup))
{}

QCoro::Task<> StorageController::load()
{
    const QPointer<StorageController> self(this);
    // A count, not a flag: when two loads overlap, the first to end brings it from 2 to 1 and
    // loading() stays true until the second ends.
    ++m_loadsRunning;
    setFailure(std::nullopt);
    emit loadingChanged();
    std::optional<StorageReport> measured;
    std::exception_ptr error;
    try {
        QCoro::Task<StorageReport> measuring = m_repository.report();
        measured = co_await std::move(measuring);
    } catch (...) {
        // The error is only kept here, so that the check for a destroyed controller comes before
        // either outcome is stored.
        error = std::current_exception();
    }
    if (!self)
        co_return;
    if (measured) {
        m_report = measured;
        emit reportChanged();
    } else {
        setFailure(AppFailure::unexpected(error));
    }
    --m_loadsRunning;
    emit loadingChanged();
}

QCoro::Task<bool> StorageController::run(std::function<QCoro::Task<>()> action)
{
    // Nothing suspends between this test and setBusy(true), so a second call made during the
    // action finds the flag set.
    if (m_busy)
        co_return false;
    const QPointer<StorageController> self(this);
    setBusy(true);
    std::exception_ptr error;
    try {
        QCoro::Task<> running = action();
        co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    if (self) {
        if (error)
            setFailure(AppFailure::unexpected(error));
        setBusy(false);
    }
    // The error is a local of the coroutine, so the outcome is still known when the controller is
    // gone.
    co_return !error;
}

// Static, with its own copy of the cleanup, so the steps can go on after the controller is
// destroyed; the repository is held by reference and must outlive them.
QCoro::Task<> StorageController::clearCacheSteps(StorageRepository& repository, StorageCleanup cleanup)
{
    // An opening's copy of a device file lives in the cache until it is imported.
    if (cleanup.untilIdle) {
        QCoro::Task<> waiting = cleanup.untilIdle();
        co_await std::move(waiting);
    }
    QCoro::Task<> clearing = repository.clearCache();
    co_await std::move(clearing);
}

// Each step is awaited to its end before the next begins, and an error in either wait leaves the
// deletion unstarted. Like clearCacheSteps, it uses nothing of the controller.
QCoro::Task<> StorageController::deleteSteps(StorageRepository& repository, StorageCleanup cleanup)
{
    // An import finishing now would open its document in the player, so the wait comes first;
    // the player lets go right before the deletion, so that it stores nothing for what goes.
    if (cleanup.untilIdle) {
        QCoro::Task<> waiting = cleanup.untilIdle();
        co_await std::move(waiting);
    }
    if (cleanup.releasePlayer) {
        QCoro::Task<> releasing = cleanup.releasePlayer();
        co_await std::move(releasing);
    }
    QCoro::Task<> deleting = repository.deleteEverything();
    co_await std::move(deleting);
}

QCoro::Task<std::optional<qint64>> StorageController::clearCache()
{
    // The size is taken from the last report, before anything is cleared; without a report it
    // counts as 0, and so does the gain.
    const qint64 before = m_report ? m_report->cacheBytes : 0;
    const QPointer<StorageController> self(this);
    QCoro::Task<bool> running =
        run([&repository = m_repository, cleanup = m_cleanup] { return clearCacheSteps(repository, cleanup); });
    const bool cleared = co_await std::move(running);
    // A false also means that another action was running; then nothing is measured again.
    if (!cleared || !self)
        co_return std::nullopt;
    QCoro::Task<> measuring = load();
    co_await std::move(measuring);
    if (!self)
        co_return std::nullopt;
    // With 500 bytes before and 120 after, the gain is 380; with 100 before and 130 after, it is
    // 0. When the new measurement fails, the earlier report is still there and the gain is 0 as
    // well.
    const qint64 after = m_report ? m_report->cacheBytes : 0;
    // Something may have been cached again meanwhile; the page never reports a negative gain.
    co_return std::max<qint64>(0, before - after);
}

QCoro::Task<bool> StorageController::deleteEverything()
{
    // Copied into the coroutine because startOver is called after the await, when the controller
    // and its m_cleanup may no longer exist.
    const StorageCleanup cleanup = m_cleanup;
    QCoro::Task<bool> running = run([&repository = m_repository, cleanup] { return deleteSteps(repository, cleanup); });
    const bool deleted = co_await std::move(running);
    // Nothing of the earlier data is left, whether or not the page is still shown.
    if (deleted && cleanup.startOver)
        cleanup.startOver();
    co_return deleted;
}

void StorageController::startLoad()
{
    startIntent(this, [this](Intent intent) { return loadFromPage(intent); });
}

void StorageController::startClearCache()
{
    startIntent(this, [this](Intent intent) { return clearCacheFromPage(intent); });
}

void StorageController::startDeleteEverything()
{
    startIntent(this, [this](Intent intent) { return deleteFromPage(intent); });
}

QCoro::Task<> StorageController::loadFromPage(Intent intent)
{
    QCoro::Task<> loading = load();
    co_await intent.wait(std::move(loading));
}

QCoro::Task<> StorageController::clearCacheFromPage(Intent intent)
{
    QCoro::Task<std::optional<qint64>> clearing = clearCache();
    const std::optional<qint64> freed = co_await intent.wait(std::move(clearing));
    // This tests for a value, not for a gain: 0 bytes freed still counts as a cleared cache.
    if (freed)
        emit cacheCleared(double(*freed));
    else
        emit cacheNotCleared();
}

QCoro::Task<> StorageController::deleteFromPage(Intent intent)
{
    QCoro::Task<bool> deleting = deleteEverything();
    const bool deleted = co_await intent.wait(std::move(deleting));
    // Success sends no signal here, since deleteEverything() has already called startOver by then,
    // if there is one.
    if (!deleted)
        emit deletionFailed();
}

QVariantList StorageController::categoryValues() const
{
    QVariantList values;
    for (const StorageCategoryLook& look : storageCategories()) {
        // Without a report the categories are still listed, with 0 bytes each. The sizes go out as
        // doubles, the number type of QML, which are exact for whole numbers up to 2^53.
        values.append(QVariantMap{
            {u"name"_qs, enumName(look.category)},
            {u"titleKey"_qs, look.titleKey},
            {u"subtitleKey"_qs, look.subtitleKey},
            {u"icon"_qs, look.icon},
            {u"colorRole"_qs, look.colorRole},
            {u"bytes"_qs, m_report ? double(bytesOf(*m_report, look.category)) : 0.0},
        });
    }
    return values;
}

QVariantList StorageController::segmentValues() const
{
    QVariantList values;
    if (!m_report)
        return values;
    for (const UsageSegment& segment : usageSegments(*m_report)) {
        // The enum value serves as the index, so storageCategories() must list the categories in
        // the enum's order.
        const StorageCategoryLook& look = storageCategories()[std::size_t(segment.category)];
        values.append(QVariantMap{
            {u"name"_qs, enumName(segment.category)},
            {u"colorRole"_qs, look.colorRole},
            {u"weight"_qs, segment.weight},
        });
    }
    return values;
}

void StorageController::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void StorageController::setFailure(std::optional<AppFailure> failure)
{
    // Only clearing what is already clear stays silent; a failure that replaces another is
    // announced even when both are alike.
    if (!failure && !m_failure)
        return;
    m_failure = std::move(failure);
    emit failureChanged();
}

} // namespace lirafon
