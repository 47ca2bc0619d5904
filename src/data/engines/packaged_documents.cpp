// The office engine: the documents that are ZIP packages of XML parts, read with libzip and
// pugixml.

#include "data/engines/engine_entries.h"
#include "data/engines/office/docx_extractor.h"
#include "data/engines/office/epub_extractor.h"
#include "data/engines/office/slides_extractor.h"
#include "data/engines/office/spreadsheet_extractor.h"
#include "data/models/document_format.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_input.h"

namespace lirafon {

namespace {

// The format index carries a DocumentFormat as a plain integer, and the chosen reader gets nothing
// but the bytes. A number that matches no case leaves the switch and raises ExtractionException
// with that number in its message, so a new packaged format needs its own case here.
ExtractionResult extractPackaged(const ExtractionInput& input)
{
    switch (static_cast<DocumentFormat>(input.formatIndex)) {
    case DocumentFormat::epub:
        return extractEpub(input.bytes);
    case DocumentFormat::spreadsheet:
        return extractSpreadsheet(input.bytes);
    case DocumentFormat::docx:
        return extractDocx(input.bytes);
    case DocumentFormat::slides:
        return extractSlides(input.bytes);
    default:
        break;
    }
    throw ExtractionException(u"Format sans lecteur de documents bureautiques : "_qs +
                              QString::number(input.formatIndex));
}

} // namespace

} // namespace lirafon

// The result is assigned only after the extraction has returned: when a reader throws, the
// exception passes to the caller.
void lirafon_engine_extract_packaged(const lirafon::ExtractionInput& input, lirafon::ExtractionResult& result)
{
    result = lirafon::extractPackaged(input);
}
