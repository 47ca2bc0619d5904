/*
 * Extracts text from imported bytes and hashes those same bytes in one background job. The caller
 * then gets both together, after the text has been checked for being blank, or an AppFailure.
 */
#include "data/services/text_extraction_service.h"

#include "core/errors/app_failure.h"
#include "core/utils/background_work.h"
#include "core/utils/white_space.h"
#include "data/services/extractors/extract_document.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>

namespace lirafon {

QCoro::Task<ExtractedDocument> TextExtractionService::extractAndHash(QByteArray bytes, DocumentFormat format) const
{
    // Taken before the bytes are moved into the input: argument evaluation order is not fixed, so
    // reading the size inside the call could give 0.
    const qsizetype size = bytes.size();
    const QFuture<ExtractedDocument> work =
        BackgroundWork::run("extract-and-hash", size, ExtractionInput{std::move(bytes), static_cast<int>(format)},
                            &TextExtractionService::extractAndHashNow, workerThresholdFor(format));
    ExtractedDocument extracted;
    try {
        extracted = co_await work;
    } catch (const AppFailure&) {
        // Failures that already carry a kind pass unchanged instead of becoming corrupted.
        throw;
    } catch (...) {
        // Whatever an extractor throws means the content could not be parsed.
        throw AppFailure::of(FailureKind::corrupted, std::current_exception());
    }
    co_return ExtractedDocument{checked(std::move(extracted.result), format), std::move(extracted.hash)};
}

qsizetype TextExtractionService::workerThresholdFor(DocumentFormat format)
{
    // A 20,000-byte Markdown file stays below its threshold of 49,152, while a PDF of any size
    // reaches its threshold of 0. Without a default label, compilers can warn when a new format is
    // not listed.
    switch (format) {
    case DocumentFormat::plainText:
    case DocumentFormat::markdown:
    case DocumentFormat::json:
    case DocumentFormat::csv:
    case DocumentFormat::scan:
        return workerThreshold;
    case DocumentFormat::epub:
    case DocumentFormat::spreadsheet:
    case DocumentFormat::pdf:
    case DocumentFormat::docx:
    case DocumentFormat::slides:
        break;
    }
    return 0;
}

QString TextExtractionService::digest(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

ExtractedDocument TextExtractionService::extractAndHashNow(const ExtractionInput& input)
{
    return ExtractedDocument{extractDocument(input), digest(input.bytes)};
}

ExtractionResult TextExtractionService::checked(ExtractionResult result, DocumentFormat format)
{
    if (!WhiteSpace::isBlank(result.text))
        return result;
    // A PDF can hold pages of pictures without any text, so it gets its own failure kind.
    throw AppFailure::of(format == DocumentFormat::pdf ? FailureKind::imageOnlyPdf : FailureKind::emptyDocument);
}

} // namespace lirafon
