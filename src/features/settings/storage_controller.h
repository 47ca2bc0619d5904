#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "data/local/storage_report.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace lirafon {

class StorageRepository;

// What emptying the cache and deleting everything need from the rest of the application. Every
// step is optional; the root fills them all.
struct StorageCleanup
{
    // Resumes once nothing writes into the application's folders: no import, no opening of a
    // device file (its copy lives in the cache) and no page scan runs.
    std::function<QCoro::Task<>()> untilIdle;
    // The player lets go of its document without storing a position or a session for it, so
    // that nothing is written for a document about to be deleted.
    std::function<QCoro::Task<>()> releasePlayer;
    // After everything was deleted: the shared controllers read their emptied stores again, the
    // appearance and language return to their defaults and the introduction shows.
    std::function<void()> startOver;
};

// The local storage page's state: the space used by category, the cache emptying and the
// deletion of everything, one action at a time. Made by the page and released with it; a
// deletion that succeeded starts the application over even when the page was closed meanwhile.
class StorageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(double totalBytes READ totalBytes NOTIFY reportChanged)
    Q_PROPERTY(double cacheBytes READ cacheBytes NOTIFY reportChanged)
    // The five categories in order: { name, titleKey, subtitleKey, icon, colorRole, bytes }.
    Q_PROPERTY(QVariantList categories READ categoryValues NOTIFY reportChanged)
    // The usage bar's pieces: { name, colorRole, weight }; empty when nothing takes space.
    Q_PROPERTY(QVariantList segments READ segmentValues NOTIFY reportChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY failureChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY failureChanged)

public:
    StorageController(StorageRepository& repository, StorageCleanup cleanup, QObject* parent = nullptr);
    // Over the application's storage, player and shared controllers.
    explicit StorageController(QObject* parent = nullptr);

    // Measures the space used. Any error is kept as the unknown failure; the earlier report stays.
    QCoro::Task<> load();
    // Empties the cache once nothing writes into it, then measures again: the bytes freed, or
    // none when the action failed or another one was running.
    QCoro::Task<std::optional<qint64>> clearCache();
    // Waits until nothing writes into the folders, has the player let go of its document, then
    // deletes every row, file and preference. False when that failed or another action was
    // running; on success the application starts over.
    QCoro::Task<bool> deleteEverything();

    // The same from the page. The outcomes come as `cacheCleared`, `cacheNotCleared` and
    // `deletionFailed`.
    Q_INVOKABLE void startLoad();
    Q_INVOKABLE void startClearCache();
    Q_INVOKABLE void startDeleteEverything();

    const std::optional<StorageReport>& report() const { return m_report; }
    const std::optional<AppFailure>& failure() const { return m_failure; }
    bool hasReport() const { return m_report.has_value(); }
    double totalBytes() const { return m_report ? double(m_report->totalBytes()) : 0; }
    double cacheBytes() const { return m_report ? double(m_report->cacheBytes) : 0; }
    QVariantList categoryValues() const;
    QVariantList segmentValues() const;
    bool loading() const { return m_loadsRunning > 0; }
    bool busy() const { return m_busy; }
    bool hasFailure() const { return m_failure.has_value(); }
    FailureValue failureValue() const { return m_failure ? FailureValue(*m_failure) : FailureValue(); }

signals:
    void reportChanged();
    void loadingChanged();
    void busyChanged();
    void failureChanged();
    void cacheCleared(double freedBytes);
    void cacheNotCleared();
    void deletionFailed();

private:
    // Runs one storage action at a time: false at once while another runs, and false when the
    // action failed, its error kept as the unknown failure.
    QCoro::Task<bool> run(std::function<QCoro::Task<>()> action);
    static QCoro::Task<> clearCacheSteps(StorageRepository& repository, StorageCleanup cleanup);
    static QCoro::Task<> deleteSteps(StorageRepository& repository, StorageCleanup cleanup);
    QCoro::Task<> loadFromPage(Intent intent);
    QCoro::Task<> clearCacheFromPage(Intent intent);
    QCoro::Task<> deleteFromPage(Intent intent);
    void setBusy(bool busy);
    void setFailure(std::optional<AppFailure> failure);

    StorageRepository& m_repository;
    StorageCleanup m_cleanup;
    std::optional<StorageReport> m_report;
    std::optional<AppFailure> m_failure;
    int m_loadsRunning = 0;
    bool m_busy = false;
};

} // namespace lirafon
