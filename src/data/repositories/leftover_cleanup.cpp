#include "data/repositories/leftover_cleanup.h"

#include "core/utils/row_ids.h"
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/services/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <optional>

namespace lirafon::LeftoverCleanup {

namespace {

const QString lockSuffix = u".lock"_qs;

// Removes a file, a link (as a link, never what it points to) or a folder with its content.
void removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QStringList entriesOf(const QString& folder, QDir::Filters filters)
{
    return QDir(folder).entryList(filters | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The file whose interrupted atomic write left this temporary beside it (its name, a dot and six
// letters or digits), or none.
std::optional<QString> fileOfTemporary(const QString& entry)
{
    static const QRegularExpression temporary(u"^(.+)\\.[A-Za-z0-9]{6}$"_qs);
    const QRegularExpressionMatch match = temporary.match(entry);
    return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

// Removes, in the folder, the temporaries of the files whose names pass `isFile`.
template <typename IsFile>
void removeTemporaries(const QString& folder, IsFile isFile)
{
    for (const QString& entry : entriesOf(folder, QDir::Files)) {
        const std::optional<QString> file = fileOfTemporary(entry);
        if (file && isFile(*file))
            QFile::remove(folder + u'/' + entry);
    }
}

void removeDocumentTemporaries(const FileStore& store, const Document& document)
{
    const QString folder = store.documentDir(document.id);
    const QString original = FileStore::originalFileName(document.originalName);
    removeTemporaries(folder, [&](const QString& file) { return file == u"text.txt" || file == original; });
    static const QRegularExpression page(u"^page-[0-9]{3,}\\.jpg$"_qs);
    removeTemporaries(folder + u"/pages"_qs, [](const QString& file) { return page.match(file).hasMatch(); });
}

} // namespace

InstanceLock::InstanceLock(const QString& folder)
    : m_folder(folder), m_name(QUuid::createUuid().toString(QUuid::WithoutBraces) + lockSuffix)
{
    QDir().mkpath(folder);
    m_lock = std::make_unique<QLockFile>(folder + u'/' + m_name);
    // Only a lock whose process has ended is stale, however long this instance runs.
    m_lock->setStaleLockTime(0);
    m_lock->tryLock(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::held() const
{
    return m_lock->isLocked();
}

bool InstanceLock::othersRunning() const
{
    for (const QString& entry : entriesOf(m_folder, QDir::Files)) {
        if (entry == m_name || !entry.endsWith(lockSuffix))
            continue;
        QLockFile other(m_folder + u'/' + entry);
        other.setStaleLockTime(0);
        // Taking it succeeds only when its instance has ended; letting go removes the file.
        if (other.tryLock(0)) {
            other.unlock();
            continue;
        }
        return true;
    }
    return false;
}

QString instancesFolder(const FileStore& store)
{
    return store.supportDirectory() + u"/instances"_qs;
}

void removeLeftovers(const FileStore& store, AppDatabase& database)
{
    QSet<QString> stored;
    for (const Document& document : DocumentDao(database).allDocuments()) {
        stored.insert(document.id);
        removeDocumentTemporaries(store, document);
    }
    for (const QString& entry : entriesOf(store.library(), QDir::Dirs)) {
        if (RowIdGenerator::isValid(entry) && !stored.contains(entry))
            store.deleteDocument(entry);
    }

    for (const QString& folder : {u"/device"_qs, u"/scan"_qs})
        removeEntry(store.cacheDirectory() + folder);

    const QFileInfo preferences(PreferencesStore::defaultPath());
    removeTemporaries(preferences.absolutePath(), [&](const QString& file) { return file == preferences.fileName(); });
}

void atStartUp(const FileStore& store, AppDatabase& database)
{
    static const InstanceLock lock(instancesFolder(store));
    try {
        if (lock.held() && !lock.othersRunning())
            removeLeftovers(store, database);
    } catch (...) {
        // What stays is removed at a later start.
    }
}

} // namespace lirafon::LeftoverCleanup
