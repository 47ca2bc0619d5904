#include "data/repositories/leftover_cleanup.h"

#include "core/utils/row_ids.h"
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/services/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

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
// letters or digits), or none. Read by hand: a pattern would be compiled at every start.
std::optional<QString> fileOfTemporary(const QString& entry)
{
    constexpr qsizetype suffix = 6;
    const qsizetype dot = entry.size() - suffix - 1;
    if (dot < 1 || entry[dot] != u'.')
        return std::nullopt;
    for (const QChar c : QStringView(entry).sliced(dot + 1)) {
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return std::nullopt;
    }
    return entry.left(dot);
}

// A photographed page's file: "page-", three digits or more, ".jpg".
bool isPageFile(QStringView name)
{
    const QStringView prefix = u"page-";
    const QStringView suffix = u".jpg";
    if (!name.startsWith(prefix) || !name.endsWith(suffix))
        return false;
    const QStringView digits = name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
    return digits.size() >= 3 &&
           std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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
    removeTemporaries(folder + u"/pages"_qs, [](const QString& file) { return isPageFile(file); });
}

} // namespace

// A lock is an open file of the folder under flock: the kernel lets it go when its process ends,
// however it ends, and taking one writes nothing to the disk. The file gets its final name only
// once locked, so that no other instance ever sees it unlocked and removes it as left over.
InstanceLock::InstanceLock(const QString& folder) : m_folder(folder)
{
    QDir().mkpath(folder);
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray taking = QFile::encodeName(folder + u'/' + name + u".taking"_qs);
    const QByteArray locked = QFile::encodeName(folder + u'/' + name + lockSuffix);
    const int fd = ::open(taking.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(taking.constData(), locked.constData()) != 0) {
        ::unlink(taking.constData());
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_name = name + lockSuffix;
}

InstanceLock::~InstanceLock()
{
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_folder + u'/' + m_name).constData());
    ::close(m_fd);
}

bool InstanceLock::held() const
{
    return m_fd >= 0;
}

bool InstanceLock::othersRunning() const
{
    for (const QString& entry : entriesOf(m_folder, QDir::Files)) {
        if (entry == m_name)
            continue;
        const QByteArray path = QFile::encodeName(m_folder + u'/' + entry);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Taking it succeeds only when its instance has ended: the file is then left over.
        const bool ended = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (ended)
            ::unlink(path.constData());
        ::close(fd);
        if (!ended)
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
