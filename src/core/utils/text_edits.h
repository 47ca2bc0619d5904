#pragma once

#include "domain/entities/text_range.h"

#include <QList>
#include <QString>

namespace lirafon::TextEdits {

// The text without the given ranges (clamped; overlapping and touching ones merged), with the
// spacing tidied where the removals join the text. The text comes back untouched when no
// non-empty range is left.
QString removeRanges(const QString& text, const QList<TextRange>& ranges);

} // namespace lirafon::TextEdits
