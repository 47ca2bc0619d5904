#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace lirafon {

// A file could not be written, read or deleted.
class FileSystemError : public std::runtime_error
{
public:
    FileSystemError(const QString& what, const QString& path);
};

// Replaces the file with the bytes in one step: the new content is written beside it, flushed
// to disk and renamed over it, so a failed write leaves the former content whole.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace lirafon
