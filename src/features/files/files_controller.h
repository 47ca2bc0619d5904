#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "data/repositories/device_library_repository.h"
#include "features/files/files_stage.h"
#include "features/files/folder_list_model.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QVariantMap>
#include <optional>

namespace lirafon {

class Clock;

// The device shelf: the granted folders, how many device files they hold, a running scan, folder
// choice or file opening, the last scan's report and failure, and which shelf the library shows.
// Creating it reads nothing; the device view starts the first load.
class FilesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(lirafon::FolderListModel* folders READ foldersModel CONSTANT)
    Q_PROPERTY(bool hasFolders READ hasFolders NOTIFY countsChanged)
    // Kind member name ("image", "pdf", ...) to its number of files; kinds without files absent.
    Q_PROPERTY(QVariantMap countsByKind READ countsByKindValues NOTIFY countsChanged)
    Q_PROPERTY(int countAll READ countAllValue NOTIFY countsChanged)
    Q_PROPERTY(int countFavorites READ countFavoritesValue NOTIFY countsChanged)
    Q_PROPERTY(int countRecents READ countRecentsValue NOTIFY countsChanged)
    // "idle", "granting", "scanning" or "opening".
    Q_PROPERTY(QString stage READ stageName NOTIFY stageChanged)
    // The last folder listed by a running scan and the files kept so far.
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY progressChanged)
    Q_PROPERTY(QString progressFolder READ progressFolder NOTIFY progressChanged)
    Q_PROPERTY(int progressCount READ progressCount NOTIFY progressChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY failureChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY failureChanged)
    // The library screen shows its device shelf.
    Q_PROPERTY(bool showDevice READ showDevice NOTIFY showDeviceChanged)
    // Whether folder access exists on this platform.
    Q_PROPERTY(bool isSupported READ isSupported CONSTANT)

public:
    // A folder scanned longer ago than this is scanned again by the first load.
    static constexpr qint64 staleAfterMs = 12 * 60 * 60 * 1000;

    FilesController(DeviceLibraryRepository& repository, const Clock& clock, QObject* parent = nullptr);

    // The first load, once per run: the grants synced, the store read, stale folders rescanned.
    // A failing grant sync passes to the caller; the load is not tried again.
    QCoro::Task<> load();
    // Reads the folders and counts again. Store errors pass.
    void refresh();
    // Rescans every folder, keeping the most telling report; a failure is kept (a cancelled one
    // dropped). Nothing happens while another operation runs or without folders.
    QCoro::Task<> rescan();
    // Lets the user choose a folder, stores and scans it. Nothing happens while another runs.
    QCoro::Task<> addFolder();
    // The library document of a device file; none on failure (kept) and at once while another
    // operation runs.
    QCoro::Task<std::optional<Document>> openFile(DeviceFile file);
    // Errors pass to the caller.
    QCoro::Task<> removeFolder(StorageFolder folder);
    void toggleFavorite(const DeviceFile& file);
    // At most 2000 files, straight from the index.
    QList<DeviceFile> files(const FileQuery& query) { return m_repository.search(query); }
    QList<FolderSummary> childFolders(const QString& path, const QString& treeUri)
    {
        return m_repository.childFolders(path, treeUri);
    }

    Q_INVOKABLE void showShelf(bool device);
    // Clears the failure and the report.
    Q_INVOKABLE void dismissFailure();
    // The first load from a view; its errors end it quietly.
    Q_INVOKABLE void startLoad();

    const QList<StorageFolder>& folders() const { return m_folders.rows(); }
    FolderListModel* foldersModel() { return &m_folders; }
    bool hasFolders() const { return !m_folders.rows().isEmpty(); }
    const QMap<FileKind, qint64>& countsByKind() const { return m_countsByKind; }
    qint64 countAll() const { return m_countAll; }
    qint64 countFavorites() const { return m_countFavorites; }
    qint64 countRecents() const { return m_countRecents; }
    FilesStage stage() const { return m_stage; }
    const std::optional<ScanProgress>& progress() const { return m_progress; }
    const std::optional<ScanReport>& report() const { return m_report; }
    const std::optional<AppFailure>& failure() const { return m_failure; }
    bool loaded() const { return m_loaded; }
    bool showDevice() const { return m_showDevice; }
    bool isSupported() const { return true; }

    QVariantMap countsByKindValues() const;
    int countAllValue() const { return int(m_countAll); }
    int countFavoritesValue() const { return int(m_countFavorites); }
    int countRecentsValue() const { return int(m_countRecents); }
    QString stageName() const { return enumName(m_stage); }
    bool hasProgress() const { return m_progress.has_value(); }
    QString progressFolder() const { return m_progress ? m_progress->folder : QString(); }
    int progressCount() const { return m_progress ? int(m_progress->count) : 0; }
    bool hasFailure() const { return m_failure.has_value(); }
    FailureValue failureValue() const { return m_failure ? FailureValue(*m_failure) : FailureValue(); }

signals:
    void countsChanged();
    void stageChanged();
    void progressChanged();
    void failureChanged();
    void showDeviceChanged();

private:
    // At least one available folder was never scanned or was scanned more than 12 hours ago.
    bool foldersAreStale() const;
    // Starts an operation: failure and report cleared, the stage set.
    void begin(FilesStage stage);
    // Ends it: idle, no progress, the store read again.
    void finish();
    void setStage(FilesStage stage);
    void setProgress(std::optional<ScanProgress> progress);
    // Keeps what an operation failed with (a cancelled choice dropped; other errors as the
    // unknown failure).
    void keepFailure(std::exception_ptr error);
    ScanProgressCallback progressReporter(bool setsScanning);
    QCoro::Task<> loadSteps(Intent intent);

    DeviceLibraryRepository& m_repository;
    const Clock& m_clock;
    FolderListModel m_folders;
    QMap<FileKind, qint64> m_countsByKind;
    qint64 m_countAll = 0;
    qint64 m_countFavorites = 0;
    qint64 m_countRecents = 0;
    FilesStage m_stage = FilesStage::idle;
    std::optional<ScanProgress> m_progress;
    std::optional<ScanReport> m_report;
    std::optional<AppFailure> m_failure;
    bool m_loaded = false;
    bool m_showDevice = false;
};

} // namespace lirafon
