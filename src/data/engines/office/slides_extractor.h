#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QByteArray>

namespace lirafon {

// A PowerPoint presentation: one chapter per slide with text, in slide-number order, with the
// slide's paragraphs followed by those of its notes.
ExtractionResult extractSlides(const QByteArray& bytes);

} // namespace lirafon
