#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace lirafon {

// The text of a file's bytes: UTF-8 (a leading byte-order mark dropped), UTF-16 when a UTF-16
// byte-order mark opens it, and Windows-1252 for anything that is not valid UTF-8.
QString decodeText(const QByteArray& bytes);

// The same text as UTF-8 bytes, without copying when the bytes already are UTF-8. The XML
// parts are parsed from it.
QByteArray decodeToUtf8(const QByteArray& bytes);

// UTF-8 to text keeping every U+FEFF (QString::fromUtf8 drops a leading one).
QString fromUtf8(std::string_view utf8);

} // namespace lirafon
