// The fuzz targets link the PDF engine in, so that its code is instrumented with the rest.

#include "data/engines/engine_entries.h"
#include "data/services/extractors/pdf_document.h"

namespace lirafon {

std::unique_ptr<PdfDocument> openPdfDocument(const QByteArray& bytes)
{
    return std::unique_ptr<PdfDocument>(lirafon_engine_open_pdf(bytes.constData(), int(bytes.size())));
}

} // namespace lirafon
