/*
 * Reads PDF documents held in memory through poppler and presents them as a PdfDocument. The entry
 * point at the end loads the bytes and hands out a wrapper that owns the poppler document; the
 * wrapper's queries go straight to it and turn its UTF-16 strings into QString.
 */
#include "data/engines/engine_entries.h"
#include "data/services/extractors/pdf_document.h"

#include <memory>
#include <poppler-document.h>
#include <poppler-page.h>

namespace lirafon {

namespace {

QString toQString(const poppler::ustring& text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), qsizetype(text.size()));
}

class PopplerPdfDocument final : public PdfDocument
{
public:
    explicit PopplerPdfDocument(std::unique_ptr<poppler::document> document) : m_document(std::move(document)) {}

    bool isLocked() const override { return m_document->is_locked(); }
    int pages() const override { return m_document->pages(); }

    QString pageText(int index) const override
    {
        // create_page hands over ownership, so the page is freed on return. A page poppler cannot
        // create gives empty text.
        const std::unique_ptr<poppler::page> page(m_document->create_page(index));
        return page ? toQString(page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout)) : QString();
    }

    QString title() const override { return toQString(m_document->get_title()); }
    QString author() const override { return toQString(m_document->get_author()); }

private:
    std::unique_ptr<poppler::document> m_document;
};

} // namespace

} // namespace lirafon

lirafon::PdfDocument* lirafon_engine_open_pdf(const char* data, int size)
{
    // Poppler does not copy raw data: the buffer must outlive the returned document, which the
    // caller owns.
    std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(data, size));
    return document ? new lirafon::PopplerPdfDocument(std::move(document)) : nullptr;
}
