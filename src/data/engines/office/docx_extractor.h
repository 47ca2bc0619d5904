#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QByteArray>
#include <QStringView>

namespace lirafon {

// A Word document: every paragraph of word/document.xml, headings starting chapters.
ExtractionResult extractDocx(const QByteArray& bytes);

// Whether a paragraph style names a heading: Heading1, heading 2, Titre, Title, Titre-3 do;
// Heading10, Subtitle and TOCHeading do not.
bool isHeadingStyle(QStringView style);

} // namespace lirafon
