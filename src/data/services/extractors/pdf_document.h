#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace lirafon {

// An open PDF, as the PDF engine (poppler) reads it. Not shared between threads: each thread
// opens a document of its own.
class PdfDocument
{
public:
    virtual ~PdfDocument() = default;

    virtual bool isLocked() const = 0;
    virtual int pages() const = 0;
    // The page's text in reading order; none for a broken page.
    virtual QString pageText(int index) const = 0;
    // From the document information; empty when it has none.
    virtual QString title() const = 0;
    virtual QString author() const = 0;
};

// Opens the PDF in `bytes`, read in place (`bytes` outlives the document); null when it does
// not open. Throws ExtractionException when the PDF engine cannot be loaded.
std::unique_ptr<PdfDocument> openPdfDocument(const QByteArray& bytes);

} // namespace lirafon
