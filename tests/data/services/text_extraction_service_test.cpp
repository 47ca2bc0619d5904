/*
 * Checks the path from the bytes of a document to its text, hash or failure. One service call
 * returns a task: small plain text is done before the call returns, while large files, archives
 * and PDFs go to a worker and need the event loop to finish. Extractors called directly supply
 * expected texts and messages, which shows that neither the worker nor the separate office engine
 * changes them. Extractor errors come back as a corrupted document with the original exception as
 * cause, and readable input without text has failure kinds of its own.
 */
#include "core/errors/app_failure.h"
#include "data/engines/office/docx_extractor.h"
#include "data/engines/office/epub_extractor.h"
#include "data/engines/office/slides_extractor.h"
#include "data/engines/office/spreadsheet_extractor.h"
#include "data/services/extractors/extract_document.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/text_extraction_service.h"
#include "support/epub_fixture.h"
#include "support/failure_kind_of.h"
#include "support/held_workers.h"
#include "support/office_fixture.h"
#include "support/pdf_fixture.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

FailureKind failureOf(const QByteArray& bytes, DocumentFormat format, std::exception_ptr* cause = nullptr)
{
    return failureKindOf(TextExtractionService().extractAndHash(bytes, format), cause);
}

// A plain text of exactly `size` bytes, in lines of words.
QByteArray textOfSize(qsizetype size)
{
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += bytes.size() % 80 == 0 ? "\n" : "mot ";
    // Words of four bytes can overshoot by up to three, so the end is cut: for 10 bytes the length
    // grows through 1, 5, 9 and 13, then loses three.
    bytes.truncate(size);
    return bytes;
}

} // namespace

TEST(TextExtraction, GivesTheTextAndTheLowerCaseSha256OfTheBytes)
{
    const ExtractedDocument extracted =
        runTask(TextExtractionService().extractAndHash("abc", DocumentFormat::plainText));
    EXPECT_EQ(extracted.result.text, u"abc"_qs);
    // Written out in full so that digest is not checked against itself; the generated PDF below
    // has no such constant and is compared with digest.
    EXPECT_EQ(extracted.hash, u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_qs);

    const QByteArray pdf = makePdf(PdfFixture{{{u"Bonjour tout le monde."_qs}}, u"Titre"_qs, u"Autrice"_qs});
    const ExtractedDocument fromPdf = runTask(TextExtractionService().extractAndHash(pdf, DocumentFormat::pdf));
    EXPECT_EQ(fromPdf.result.text, u"Bonjour tout le monde."_qs);
    EXPECT_EQ(fromPdf.result.title, u"Titre"_qs);
    EXPECT_EQ(fromPdf.result.author, u"Autrice"_qs);
    EXPECT_EQ(fromPdf.hash, TextExtractionService::digest(pdf));
}

TEST(TextExtraction, BlankTextFailsAsImageOnlyForAPdfAndEmptyOtherwise)
{
    EXPECT_EQ(failureOf(makePdf(PdfFixture{{{}, {}}}), DocumentFormat::pdf), FailureKind::imageOnlyPdf);
    // U+00A0 and U+FEFF count as white space.
    EXPECT_EQ(failureOf(" \n\t\xC2\xA0\xEF\xBB\xBF ", DocumentFormat::plainText), FailureKind::emptyDocument);
    // "[]" is valid JSON, so it counts as empty and not as corrupted.
    EXPECT_EQ(failureOf("[]", DocumentFormat::json), FailureKind::emptyDocument);
}

TEST(TextExtraction, AnExtractorErrorBecomesCorruptedWithItsCause)
{
    std::exception_ptr cause;
    EXPECT_EQ(failureOf("{\"a\":", DocumentFormat::json, &cause), FailureKind::corrupted);
    ASSERT_TRUE(cause);
    EXPECT_THROW(std::rethrow_exception(cause), ExtractionException);

    // The same on the worker: the error crosses back with its type.
    const QByteArray pdf = makePdf(PdfFixture{{{u"Texte"_qs}}});
    // Cleared so that the check below cannot pass on the cause left by the JSON case.
    cause = nullptr;
    EXPECT_EQ(failureOf(pdf.left(pdf.size() / 2), DocumentFormat::pdf, &cause), FailureKind::corrupted);
    EXPECT_THROW(std::rethrow_exception(cause), ExtractionException);
}

// The packaged formats are read by the office engine, a library of its own: what it raises reaches
// the import with its type and its message, as the same reader linked in here raises it.
TEST(TextExtraction, AnOfficeEngineErrorReachesTheImportAsTheSameFailure)
{
    // A well-formed archive without the parts the readers look for, so the failure comes from its
    // content and not from the container.
    const QByteArray strayPart = makeZip({{u"other.xml"_qs, "<x/>"}});
    const struct
    {
        DocumentFormat format;
        QByteArray bytes;
        ExtractionResult (*linked)(const QByteArray&);
    } cases[] = {
        {DocumentFormat::docx, strayPart, &extractDocx},
        {DocumentFormat::spreadsheet, strayPart, &extractSpreadsheet},
        {DocumentFormat::slides, strayPart, &extractSlides},
        {DocumentFormat::epub, "pas une archive", &extractEpub},
        {DocumentFormat::epub, strayPart, &extractEpub},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.format).toStdString());
        QString linked;
        try {
            c.linked(c.bytes);
        } catch (const ExtractionException& error) {
            linked = error.message();
        }
        // Stops here if the linked reader raised nothing, as there would be no message to compare
        // with.
        ASSERT_FALSE(linked.isEmpty());

        std::exception_ptr cause;
        EXPECT_EQ(failureOf(c.bytes, c.format, &cause), FailureKind::corrupted);
        try {
            std::rethrow_exception(cause);
        } catch (const ExtractionException& error) {
            EXPECT_EQ(error.message(), linked);
        } catch (...) {
            // An exception from another library is caught by type only if both sides agree on that
            // type. If they did not, it would land here even with the right message.
            ADD_FAILURE() << "the cause is no ExtractionException";
        }
    }
}

TEST(TextExtraction, SmallFilesRunInPlaceAndLargeOnesGiveTheSameResultOnTheWorker)
{
    // The two sizes lie on either side of the switch: one byte below the threshold still runs in
    // place, while the threshold itself already counts as large.
    for (qsizetype size : {TextExtractionService::workerThreshold - 1, TextExtractionService::workerThreshold}) {
        SCOPED_TRACE(size);
        const QByteArray bytes = textOfSize(size);
        // The temporary service is destroyed at the end of this statement, while the task may
        // still be waiting, so the extraction must not need the service after it suspends.
        QCoro::Task<ExtractedDocument> task = TextExtractionService().extractAndHash(bytes, DocumentFormat::plainText);
        if (size < TextExtractionService::workerThreshold) {
            EXPECT_TRUE(task.isReady()); // finished before any event loop ran
        }
        const ExtractedDocument extracted = runTask(std::move(task));
        const ExtractionResult direct = extractDocument(ExtractionInput{bytes, int(DocumentFormat::plainText)});
        EXPECT_EQ(extracted.result.text, direct.text);
        EXPECT_EQ(extracted.result.chapters.size(), direct.chapters.size());
        EXPECT_EQ(extracted.hash, TextExtractionService::digest(bytes));
        // Without this, two empty texts would count as agreeing.
        EXPECT_FALSE(extracted.result.text.isEmpty());
    }
}

// However small, an archive or a PDF may take long to read (it inflates, pages lay out): never on
// the UI thread. With every worker of the pool held, such an extraction waits instead of running
// in place.
TEST(TextExtraction, ArchivesAndPdfAlwaysRunOnTheWorker)
{
    const struct
    {
        DocumentFormat format;
        QByteArray bytes;
    } cases[] = {
        {DocumentFormat::pdf, makePdf(PdfFixture{{{u"Bonjour."_qs}}})},
        {DocumentFormat::docx, docx(paragraph(run("Bonjour.")))},
        {DocumentFormat::spreadsheet,
         makeZip(workbook(R"(<sheet name="A"/>)") +
                 QList<ZipEntry>{{u"xl/worksheets/sheet1.xml"_qs,
                                  sheetXml(R"(<row><c t="inlineStr"><is><t>Bonjour.</t></is></c></row>)")}})},
        {DocumentFormat::slides, makeZip({{u"ppt/slides/slide1.xml"_qs, slideXml({"Bonjour."})}})},
        {DocumentFormat::epub,
         epubBytes(package({{"c", "c.xhtml"}}, {}), {{u"OEBPS/c.xhtml"_qs, xhtml("<p>Bonjour.</p>")}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.format).toStdString());
        // Takes the workers before the call, so a task that is not ready shows that the extraction
        // was queued instead of run here.
        HeldWorkers held;
        QCoro::Task<ExtractedDocument> task = TextExtractionService().extractAndHash(c.bytes, c.format);
        EXPECT_FALSE(task.isReady());
        // Has to come before runTask, which would otherwise wait for a worker that never frees up.
        held.release();
        EXPECT_TRUE(runTask(std::move(task)).result.text.contains(u"Bonjour."_qs));
    }
}
