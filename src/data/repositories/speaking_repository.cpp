/*
 * Runs one take from start to stop or cancel, and manages the stored ones. The open take lives in
 * m_takePath and the two start times, set once the recorder runs; stop turns them into a row and
 * clears them, while cancel clears them and removes the file. The take's id is also its file name,
 * which lets deletion find the audio without the path in the row.
 */
#include "data/repositories/speaking_repository.h"

#include "core/errors/app_failure.h"
#include "core/utils/clock.h"
#include "core/utils/text_segmenter.h"
#include "data/local/file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lirafon {

namespace {

// A take file of at most 1023 bytes holds no usable sound.
constexpr qint64 minimumTakeBytes = 1024;

} // namespace

SpeakingRepository::SpeakingRepository(AppDatabase& database, const FileStore& fileStore, const Clock& clock,
                                       VoiceRecorderService::SourceFactory sources)
    : m_dao(database), m_fileStore(fileStore), m_clock(clock), m_recorder(std::move(sources)), m_ids(clock)
{}

QList<VoiceRecording> SpeakingRepository::all()
{
    return m_dao.all(100);
}

QCoro::Task<> SpeakingRepository::start()
{
    m_fileStore.ensureLayout();
    const QString path = m_fileStore.recordings() + u'/' + m_ids.next() + u".m4a"_qs;
    co_await m_recorder.start(path);
    // Set after the wait, so a recorder that fails to start leaves no open take behind.
    m_takePath = path;
    m_takeStartedAt = m_clock.now();
    m_takeStartedMs = m_clock.monotonicMs();
}

QCoro::Task<std::optional<VoiceRecording>> SpeakingRepository::stop(TakeDetails details)
{
    // Both start values are copied before the wait, and clearTake below resets the optional one.
    const std::optional<QDateTime> startedAt = m_takeStartedAt;
    const qint64 startedMs = m_takeStartedMs;
    // An exception leaves the fields as they are, so the take can still be stopped or cancelled.
    const std::optional<QString> reported = co_await m_recorder.stop();
    const std::optional<QString> path = reported ? reported : m_takePath;
    clearTake();
    if (!path || !startedAt)
        co_return std::nullopt;

    const QFileInfo file(*path);
    // A file of 1023 bytes is removed, one of 1024 is kept.
    if (!file.exists() || file.size() < minimumTakeBytes) {
        QFile::remove(*path);
        co_return std::nullopt;
    }

    VoiceRecording take;
    // The name without ".m4a" is the id that start drew, so the row and the file share it.
    take.id = file.completeBaseName();
    take.exercise = details.exercise;
    take.focus = details.focus;
    take.analysis = details.analysis;
    take.path = QDir(m_fileStore.supportDirectory()).relativeFilePath(*path);
    // Whole seconds, as the row keeps them, so that this take and its listed row agree.
    take.duration =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(m_clock.monotonicMs() - startedMs));
    take.createdAt = *startedAt;
    take.words = details.quote ? TextSegmenter::countWords(*details.quote) : 0;
    take.documentId = details.documentId;
    take.quote = details.quote;
    take.passageStart = details.passageStart;
    take.passageEnd = details.passageEnd;

    std::exception_ptr error;
    try {
        m_dao.insert(take);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // Without a row nothing would list this file or delete it later.
        QFile::remove(*path);
        throw AppFailure::of(FailureKind::unknown, error);
    }
    co_return take;
}

QCoro::Task<> SpeakingRepository::cancel()
{
    // Copied first because clearTake empties the field before the file is removed.
    const std::optional<QString> path = m_takePath;
    co_await m_recorder.cancel();
    clearTake();
    if (path)
        QFile::remove(*path);
}

QCoro::Task<> SpeakingRepository::deleteRecording(VoiceRecording recording)
{
    m_dao.deleteRecording(recording.id);
    deleteFileOf(recording.id);
    co_return;
}

QCoro::Task<qint64> SpeakingRepository::deleteAll()
{
    // The ids must be read before the rows go, since they name the files to delete.
    const QStringList ids = m_dao.allIds();
    m_dao.deleteAllRows();
    for (const QString& id : ids)
        deleteFileOf(id);
    co_return ids.size();
}

qint64 SpeakingRepository::count()
{
    return m_dao.count();
}

QCoro::Task<qint64> SpeakingRepository::pruneMissingFiles()
{
    qint64 removed = 0;
    // Rows older than the newest 1000 are not checked. The row alone is deleted, as there is no
    // file left to remove.
    for (const VoiceRecording& take : m_dao.all(1000)) {
        if (!audioFileOf(take)) {
            m_dao.deleteRecording(take.id);
            ++removed;
        }
    }
    co_return removed;
}

std::optional<QString> SpeakingRepository::audioFileOf(const VoiceRecording& take) const
{
    if (!take.path.isEmpty()) {
        // A relative path is resolved against the support directory; QDir returns an absolute one
        // unchanged.
        const QString stored = QDir(m_fileStore.supportDirectory()).absoluteFilePath(take.path);
        if (QFileInfo(stored).isFile())
            return stored;
    }
    const std::optional<QString> named = fileOf(take.id);
    if (named && QFileInfo(*named).isFile())
        return named;
    return std::nullopt;
}

void SpeakingRepository::dispose()
{
    m_recorder.dispose();
    clearTake();
}

std::optional<QString> SpeakingRepository::fileOf(const QString& id) const
{
    if (!RowIdGenerator::isValid(id))
        return std::nullopt;
    return m_fileStore.takeFile(id);
}

void SpeakingRepository::deleteFileOf(const QString& id) const
{
    if (RowIdGenerator::isValid(id))
        m_fileStore.deleteTake(id);
}

// m_takeStartedMs keeps its old value, which does no harm: stop uses it only when m_takeStartedAt
// is set.
void SpeakingRepository::clearTake()
{
    m_takePath.reset();
    m_takeStartedAt.reset();
}

} // namespace lirafon
