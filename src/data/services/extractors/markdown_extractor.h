#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QStringView>

namespace lirafon {

// Markdown: headings start chapters (the first level-1 heading is the title), code blocks and
// table rows give a paragraph per line, inline markup is stripped.
ExtractionResult extractMarkdown(QStringView text);

} // namespace lirafon
