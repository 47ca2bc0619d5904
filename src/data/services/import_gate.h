#pragma once

#include "data/models/document_format.h"

#include <QByteArray>
#include <QString>

// What every import of a file's bytes passes first, whichever way the file came: the format its
// name and content give, and the size limit.
namespace lirafon::ImportGate {

// The largest file or device file that is imported: 40 MiB.
inline constexpr qint64 maxBytes = 41'943'040;

// The format of the file name's extension; AppFailure unsupportedFormat, naming the lower-case
// extension, when no format has it.
DocumentFormat formatOfName(const QString& fileName);
// The whole gate for bytes in hand: the name's format is checked first, then the size; the format
// is the content's when sniffing recognises it, else the name's.
DocumentFormat formatOf(const QString& fileName, const QByteArray& bytes);
// AppFailure tooLarge above maxBytes, emptyDocument when there are no bytes.
void checkSize(const QByteArray& bytes);
// Reads a whole file of at most maxBytes: tooLarge above it (a larger file stops being read one
// byte past the limit), emptyDocument when empty, unreadable when it fails.
QByteArray readLimited(const QString& path);

} // namespace lirafon::ImportGate
