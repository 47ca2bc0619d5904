#pragma once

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

// A folder holding one file that cannot be deleted while this is alive: the folder is made
// immutable, or read-only where the immutable flag is refused (no privilege). `locked()` tells
// whether either worked.
class UndeletableFolder
{
public:
    explicit UndeletableFolder(const QString& path);
    ~UndeletableFolder();
    UndeletableFolder(const UndeletableFolder&) = delete;
    UndeletableFolder& operator=(const UndeletableFolder&) = delete;

    bool locked() const { return m_immutable || m_readOnly; }

private:
    bool setImmutable(bool on);

    QString m_path;
    bool m_immutable = false;
    bool m_readOnly = false;
};

} // namespace lirafon::test
