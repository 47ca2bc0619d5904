/*
 * Makes the system itself refuse writes and deletions, through a process limit, an inode flag or
 * permission bits. Constructors apply the fault and destructors put the earlier state back, so
 * objects that overlap must end in reverse order.
 */
#include "support/file_faults.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lirafon::test {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // Without this, passing the limit ends the process with SIGXFSZ instead of failing the write.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
    // privilege.
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit goes before the handler, so no write can meet the small limit with the signal
    // active again.
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

ImmutablePath::ImmutablePath(const QString& path, QFile::Permissions readOnly, QFile::Permissions writable)
    : m_path(path), m_writable(writable)
{
    m_immutable = setImmutable(true);
    // Root ignores permission bits, so for root this fallback would lock nothing and locked()
    // stays false.
    if (!m_immutable && geteuid() != 0)
        m_readOnly = QFile::setPermissions(path, readOnly);
}

ImmutablePath::~ImmutablePath()
{
    if (m_immutable)
        setImmutable(false);
    if (m_readOnly)
        QFile::setPermissions(m_path, m_writable);
}

bool ImmutablePath::setImmutable(bool on)
{
    // A folder opens read-only too, which is all the flag's ioctl needs.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The current flags are read first so that the file's other attributes survive the change.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The file is made while the base's argument is evaluated, since nothing can be added once the
// folder is locked. Deleting a file needs write permission on its folder, not on the file.
UndeletableFolder::UndeletableFolder(const QString& path)
    : ImmutablePath(withKeptFile(path), QFile::ReadOwner | QFile::ExeOwner,
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
{}

const QString& UndeletableFolder::withKeptFile(const QString& path)
{
    QDir().mkpath(path);
    QFile file(path + QStringLiteral("/kept.txt"));
    if (file.open(QIODevice::WriteOnly))
        file.write("kept");
    return path;
}

} // namespace lirafon::test
