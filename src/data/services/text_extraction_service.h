#pragma once

#include "data/models/document_format.h"
#include "data/services/extractors/extraction_input.h"
#include "data/services/extractors/extraction_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QString>

namespace lirafon {

// What the extraction worker gives back: plain values only.
struct ExtractedDocument
{
    ExtractionResult result;
    // Lower-case hexadecimal SHA-256 of the imported bytes.
    QString hash;
};

// Turns imported bytes into checked text and their content hash. Holds no state.
class TextExtractionService
{
public:
    // From this many bytes on, extraction and hashing of plain formats leave the UI thread.
    static constexpr qsizetype workerThreshold = 49'152;
    // The size from which bytes of the format are extracted on the worker: workerThreshold for
    // the plain formats, 0 for archives (EPUB, DOCX, XLSX, PPTX) and PDF, which inflate and lay
    // out far beyond what their bytes suggest.
    static qsizetype workerThresholdFor(DocumentFormat format);

    // Throws AppFailure: imageOnlyPdf (a PDF without text), emptyDocument (blank text of any
    // other format), corrupted (the extractor failed, with its error as cause).
    QCoro::Task<ExtractedDocument> extractAndHash(QByteArray bytes, DocumentFormat format) const;

    // Lower-case hexadecimal SHA-256, 64 characters.
    static QString digest(QByteArrayView bytes);

private:
    // The worker's job: a pure function of its input.
    static ExtractedDocument extractAndHashNow(const ExtractionInput& input);
    static ExtractionResult checked(ExtractionResult result, DocumentFormat format);
};

} // namespace lirafon
