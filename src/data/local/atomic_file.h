#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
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
// The same with text, stored as UTF-8 a piece at a time: a long text never has a whole UTF-8
// copy of itself in memory beside it.
void writeTextAtomically(const QString& path, QStringView text);

} // namespace lirafon
