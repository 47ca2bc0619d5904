#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QByteArray>

namespace lirafon {

// PDF through the PDF engine (poppler, loaded on first use): the text of every page that loads,
// split into paragraphs at blank lines, with the title and author of the document information.
// Raises ExtractionException "PDF illisible : ..." when the document cannot be opened, also when
// a password locks it or the engine is missing.
ExtractionResult extractPdf(const QByteArray& bytes);

} // namespace lirafon
