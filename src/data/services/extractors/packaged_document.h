#pragma once

#include "data/services/extractors/extraction_input.h"
#include "data/services/extractors/extraction_result.h"

namespace lirafon {

// An EPUB, DOCX, XLSX or PPTX document, read by the office engine (data/engines/office.so, with
// libzip and pugixml), loaded on the first such document. Raises ExtractionException, also when
// the engine cannot be loaded.
ExtractionResult extractPackagedDocument(const ExtractionInput& input);

} // namespace lirafon
