#pragma once

#include <QFile>
#include <QString>
#include <sys/resource.h>

namespace lirafon::test {

// While alive, any write that would make a file larger than the limit fails (EFBIG), for the
// whole process and whoever runs the tests (root included).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// While alive, the file or folder at the path cannot be changed by anyone, root included: it is
// made immutable, or read-only where the immutable flag is refused (no privilege). `locked()`
// tells whether either worked.
class ImmutablePath
{
public:
    ImmutablePath(const QString& path, QFile::Permissions readOnly, QFile::Permissions writable);
    ~ImmutablePath();
    ImmutablePath(const ImmutablePath&) = delete;
    ImmutablePath& operator=(const ImmutablePath&) = delete;

    bool locked() const { return m_immutable || m_readOnly; }

private:
    bool setImmutable(bool on);

    QString m_path;
    QFile::Permissions m_writable;
    bool m_immutable = false;
    bool m_readOnly = false;
};

// While alive, the file cannot be opened for writing.
class ReadOnlyFile : public ImmutablePath
{
public:
    explicit ReadOnlyFile(const QString& path)
        : ImmutablePath(path, QFile::ReadOwner, QFile::ReadOwner | QFile::WriteOwner)
    {}
};

// A folder holding one file that cannot be deleted while this is alive.
class UndeletableFolder : public ImmutablePath
{
public:
    explicit UndeletableFolder(const QString& path);

private:
    static const QString& withKeptFile(const QString& path);
};

} // namespace lirafon::test
