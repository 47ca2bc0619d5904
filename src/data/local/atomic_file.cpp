#include "data/local/atomic_file.h"

#include <QSaveFile>
#include <algorithm>

namespace lirafon {

FileSystemError::FileSystemError(const QString& what, const QString& path)
    : std::runtime_error((what + QStringLiteral(": ") + path).toStdString())
{}

namespace {

// UTF-16 units encoded at once by writeTextAtomically.
constexpr qsizetype textPieceUnits = 1 << 20;

// Opens the file beside `path`, has `write` fill it and commits it; `write` returns false when a
// write fell short. Unbuffered, so that a short write (a full disk) shows in write()'s count: a
// buffered QSaveFile in Qt 6.4 commits a partly written file as if all had gone well.
template <typename Write>
void replaceFile(const QString& path, Write write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !write(file) || !file.commit())
        throw FileSystemError(QStringLiteral("cannot write the file"), path);
}

bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    replaceFile(path, [&](QSaveFile& file) { return writeAll(file, bytes); });
}

void writeTextAtomically(const QString& path, QStringView text)
{
    replaceFile(path, [&](QSaveFile& file) {
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = std::min(text.size(), start + textPieceUnits);
            // A piece never ends between the two halves of a surrogate pair.
            if (end < text.size() && text[end - 1].isHighSurrogate())
                --end;
            if (!writeAll(file, text.sliced(start, end - start).toUtf8()))
                return false;
            start = end;
        }
        return true;
    });
}

} // namespace lirafon
