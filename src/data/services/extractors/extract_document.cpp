/*
 * Picks the reader for an input's format and returns what it extracts. The format index is
 * range-checked first, since the switch relies on a declared value. The text formats are decoded
 * before they are read, while PDF and packaged formats get their bytes as they came. Errors from
 * the readers pass through uncaught.
 */
#include "data/services/extractors/extract_document.h"

#include "core/utils/enum_names.h"
#include "data/models/document_format.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/delimited_text_extractor.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/json_extractor.h"
#include "data/services/extractors/markdown_extractor.h"
#include "data/services/extractors/packaged_document.h"
#include "data/services/extractors/pdf_extractor.h"
#include "data/services/extractors/prose_extractor.h"

namespace lirafon {

ExtractionResult extractDocument(const ExtractionInput& input)
{
    // The sign is tested before the cast to an unsigned type; an index equal to the count is
    // already refused.
    if (input.formatIndex < 0 || std::size_t(input.formatIndex) >= enumCount<DocumentFormat>())
        throw ExtractionException(u"Format inconnu : "_qs + QString::number(input.formatIndex));
    switch (static_cast<DocumentFormat>(input.formatIndex)) {
    case DocumentFormat::plainText:
        // UTF-8, by far the most common, is read from the bytes without a decoded copy.
        if (const std::optional<std::string_view> utf8 = utf8Text(input.bytes))
            return extractProseUtf8(*utf8);
        return extractProse(decodeText(input.bytes));
    case DocumentFormat::markdown:
        return extractMarkdown(decodeText(input.bytes));
    case DocumentFormat::json:
        return extractJson(decodeText(input.bytes));
    case DocumentFormat::csv:
        return extractCsv(decodeText(input.bytes));
    case DocumentFormat::epub:
    case DocumentFormat::spreadsheet:
    case DocumentFormat::docx:
    case DocumentFormat::slides:
        // The input goes whole because its format index still tells these four apart.
        return extractPackagedDocument(input);
    case DocumentFormat::pdf:
        return extractPdf(input.bytes);
    case DocumentFormat::scan:
        break;
    }
    throw ExtractionException(u"Un scan se lit avec la reconnaissance de texte, pas avec un extracteur"_qs);
}

} // namespace lirafon
