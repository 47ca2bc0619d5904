#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

namespace lirafon::TextFolding {

// Every lower-case character of `from` is replaced by `to`.
struct Rule
{
    std::u16string_view from;
    std::u16string_view to;
};
using Table = std::span<const Rule>;

// Lower-cases the text, then replaces code point by code point every character the table knows.
// A surrogate pair is one code point. When `sources` is given it receives, for every code unit of
// the result, the offset in `text` of the character it came from, and one closing entry holding
// the length of `text`. Lower-casing is done per code point so that these offsets stay exact
// where it lengthens a character (U+0130 becomes two units).
QString fold(QStringView text, Table table, QList<qsizetype>* sources = nullptr);

} // namespace lirafon::TextFolding
