#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QStringView>

namespace lirafon {

// JSON: members become "key : value" paragraphs in the document's own order, array items are
// numbered. Raises ExtractionException "JSON invalide : ..." for text that is not JSON.
ExtractionResult extractJson(QStringView text);

} // namespace lirafon
