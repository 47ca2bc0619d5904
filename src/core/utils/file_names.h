#pragma once

#include <QString>

// The rules by which a file's name gives its extension, its title and a name safe to store.
namespace lirafon::FileNames {

// The name up to its last dot when that dot is not the first character, else the whole name.
QString stem(const QString& name);
// After the last dot, in lower case; "" without a dot or with nothing after it.
QString extension(const QString& name);
// The stem trimmed, or the whole name when that leaves nothing.
QString title(const QString& name);
// At most 48 characters of the stem, each outside [A-Za-z0-9._-] made "_" (a character outside
// the basic plane counts once), then the extension.
QString safeName(const QString& name);

} // namespace lirafon::FileNames
