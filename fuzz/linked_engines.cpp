// The fuzz targets link the PDF and office engines in, so that their code is instrumented with the
// rest.

#include "data/engines/engine_entries.h"
#include "data/services/extractors/packaged_document.h"
#include "data/services/extractors/pdf_document.h"

namespace lirafon {

std::unique_ptr<PdfDocument> openPdfDocument(const QByteArray& bytes)
{
    return std::unique_ptr<PdfDocument>(lirafon_engine_open_pdf(bytes.constData(), int(bytes.size())));
}

ExtractionResult extractPackagedDocument(const ExtractionInput& input)
{
    ExtractionResult result;
    lirafon_engine_extract_packaged(input, result);
    return result;
}

} // namespace lirafon
