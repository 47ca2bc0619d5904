#include "data/local/atomic_file.h"

#include <QSaveFile>

namespace lirafon {

FileSystemError::FileSystemError(const QString& what, const QString& path)
    : std::runtime_error((what + QStringLiteral(": ") + path).toStdString())
{}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile in Qt 6.4 commits a partly written file as if all had gone well.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileSystemError(QStringLiteral("cannot write the file"), path);
}

} // namespace lirafon
