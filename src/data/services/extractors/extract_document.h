#pragma once

#include "data/services/extractors/extraction_input.h"
#include "data/services/extractors/extraction_result.h"

namespace lirafon {

// The one entry of every extraction: runs the extractor of the input's format. A pure function
// of the bytes, safe on any thread; raises ExtractionException (or passes on the extractor's
// other errors).
ExtractionResult extractDocument(const ExtractionInput& input);

} // namespace lirafon
