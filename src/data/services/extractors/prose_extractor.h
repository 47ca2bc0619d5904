#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QStringView>
#include <string_view>

namespace lirafon {

// Plain text: lines run on into paragraphs that blank lines end.
ExtractionResult extractProse(QStringView text);
// The same for valid UTF-8 text, read as it is: a large file's bytes need no decoded copy.
ExtractionResult extractProseUtf8(std::string_view utf8);

} // namespace lirafon
