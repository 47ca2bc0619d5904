#include "data/services/extractors/pdf_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"

#include <climits>
#include <memory>
#include <poppler-document.h>
#include <poppler-page.h>

namespace lirafon {

namespace {

QString toQString(const poppler::ustring& text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), qsizetype(text.size()));
}

std::optional<QString> nullIfBlank(const poppler::ustring& value)
{
    QString text = WhiteSpace::trimmed(toQString(value));
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

bool isRegexSpace(QChar c)
{
    return WhiteSpace::isSpace(c) && c.unicode() != 0x85;
}

// Splits the page at blank lines ("\n\s*\n"): a piece ends at a line feed that only white
// space separates from the next line feed.
void writePage(DocumentBuilder& builder, QStringView page)
{
    qsizetype pieceStart = 0;
    qsizetype lineFeed = page.indexOf(u'\n');
    while (lineFeed >= 0) {
        qsizetype next = lineFeed + 1;
        while (next < page.size() && page[next] != u'\n' && isRegexSpace(page[next]))
            ++next;
        if (next < page.size() && page[next] == u'\n') {
            builder.writeParagraph(page.sliced(pieceStart, lineFeed - pieceStart));
            pieceStart = next;
        }
        lineFeed = page.indexOf(u'\n', next);
    }
    builder.writeParagraph(page.sliced(pieceStart));
}

} // namespace

ExtractionResult extractPdf(const QByteArray& bytes)
{
    try {
        if (bytes.size() > INT_MAX)
            throw ExtractionException(u"PDF illisible : fichier trop volumineux"_qs);
        // poppler reads the bytes in place; `bytes` outlives the document.
        const std::unique_ptr<poppler::document> document(
            poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
        if (!document)
            throw ExtractionException(u"PDF illisible : le document ne s’ouvre pas"_qs);
        if (document->is_locked())
            throw ExtractionException(u"PDF illisible : le document est protégé par un mot de passe"_qs);
        DocumentBuilder builder;
        const int pages = document->pages();
        for (int i = 0; i < pages; ++i) {
            const std::unique_ptr<poppler::page> page(document->create_page(i));
            if (!page)
                continue; // a broken page
            writePage(builder, toQString(page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout)));
        }
        return builder.build(nullIfBlank(document->get_title()), nullIfBlank(document->get_author()));
    } catch (const ExtractionException&) {
        throw;
    } catch (const std::exception& error) {
        throw ExtractionException(u"PDF illisible : "_qs + QString::fromLocal8Bit(error.what()));
    }
}

} // namespace lirafon
