#pragma once

#include "data/models/document_format.h"

#include <QString>
#include <optional>

namespace lirafon::DocumentLabels {

// A tile's second line, in fixed French: the author when there is one, the format's code, the
// word count and, above 0.1 %, the share already read, joined by " · "
// ("Hugo · EPUB · 12 345 mots · 37 % lu").
QString tileSubtitle(const std::optional<QString>& author, DocumentFormat format, qint64 wordCount, double progress);

// The icon that stands for a format on a cover and in the document sheet.
QString formatIcon(DocumentFormat format);

} // namespace lirafon::DocumentLabels
