/*
 * Blocks writing to a file for an object's lifetime, preferring the immutable flag and falling
 * back to permissions. The destructor undoes only the measure that took effect.
 */
#include "support/read_only_file.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lirafon::test {

ReadOnlyFile::ReadOnlyFile(const QString& path) : m_path(path)
{
    m_immutable = setImmutable(true);
    // Root bypasses permission bits, so the fallback would not lock anything for it.
    if (!m_immutable && geteuid() != 0)
        m_readOnly = QFile::setPermissions(path, QFile::ReadOwner);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_immutable)
        setImmutable(false);
    if (m_readOnly)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

bool ReadOnlyFile::setImmutable(bool on)
{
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

} // namespace lirafon::test
