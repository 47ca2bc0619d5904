// The PDF engine's side of `openPdfDocument`: poppler lives in data/engines/pdf.so.

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/pdf_document.h"

namespace lirafon {

// A missing engine is reported as an ExtractionException, as for an unreadable document, with the
// lookup's reason in its text.
std::unique_ptr<PdfDocument> openPdfDocument(const QByteArray& bytes)
{
    QString failure;
    const auto open = engineFunction<&lirafon_engine_open_pdf>("pdf", "lirafon_engine_open_pdf", failure);
    if (!open)
        throw ExtractionException(u"PDF illisible : le lecteur de PDF manque ("_qs + failure + u")"_qs);
    // The engine returns a raw pointer, which the caller owns from here. The length goes over as
    // an int, so bytes must stay below 2 GiB.
    return std::unique_ptr<PdfDocument>(open(bytes.constData(), int(bytes.size())));
}

} // namespace lirafon
