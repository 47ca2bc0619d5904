#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lirafon::test {

// Writes the bytes, making the parent folders; fails the running test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);
// The file's content, or nothing when it cannot be read.
QByteArray readFile(const QString& path);
// The names of every entry directly in the folder (hidden ones and links included), sorted.
QStringList entriesOf(const QString& folder);

} // namespace lirafon::test
