#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QStringView>

namespace lirafon {

// Plain text: lines run on into paragraphs that blank lines end.
ExtractionResult extractProse(QStringView text);

} // namespace lirafon
