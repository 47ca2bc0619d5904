#pragma once

#include <QString>

namespace lirafon::test {

// While alive, the file cannot be opened for writing by anyone, root included: it is made
// immutable, or read-only where the immutable flag is refused (no privilege). `locked()` tells
// whether either worked.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool locked() const { return m_immutable || m_readOnly; }

private:
    bool setImmutable(bool on);

    QString m_path;
    bool m_immutable = false;
    bool m_readOnly = false;
};

} // namespace lirafon::test
