#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace lirafon {

// The text of a file's bytes: UTF-8 (a leading byte-order mark dropped), UTF-16 when a UTF-16
// byte-order mark opens it, and Windows-1252 for anything that is not valid UTF-8. Never holds
// a lone surrogate: an unpaired UTF-16 unit reads as U+FFFD.
QString decodeText(const QByteArray& bytes);

// The same text as UTF-8 bytes: the bytes themselves when they already are UTF-8 (handed over
// with std::move, they are not copied). The XML parts are parsed from it.
QByteArray decodeToUtf8(QByteArray bytes);

// UTF-8 to text keeping every U+FEFF (QString::fromUtf8 alone drops a leading one).
QString fromUtf8(std::string_view utf8);

// The text with every surrogate that is not half of a pair replaced by U+FFFD: no regular
// expression matches a text that holds one, and no UTF-8 form exists for it.
QString withoutLoneSurrogates(QString text);

} // namespace lirafon
