// The office engine's side of `extractPackagedDocument`: libzip and pugixml live in
// data/engines/office.so.

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/packaged_document.h"

namespace lirafon {

// Looks the entry up in the engine library at each call. The template argument gives the
// function's type and the string its symbol, so both must name the same function. A failed lookup
// becomes an ExtractionException carrying the reason, before any input is handed over.
ExtractionResult extractPackagedDocument(const ExtractionInput& input)
{
    QString failure;
    const auto extract =
        engineFunction<&lirafon_engine_extract_packaged>("office", "lirafon_engine_extract_packaged", failure);
    if (!extract)
        throw ExtractionException(u"Document illisible : le lecteur de documents bureautiques manque ("_qs + failure +
                                  u")"_qs);
    ExtractionResult result;
    extract(input, result);
    return result;
}

} // namespace lirafon
