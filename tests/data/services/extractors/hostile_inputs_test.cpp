/*
 * Feeds the extractors archives made to exhaust memory or the stack, or lacking a needed part, and
 * checks both the message and the growth of the process. The helpers wrap one hostile part in the
 * smallest archive that leads the extractor to it. Inputs are all built before measuring starts,
 * so their own size is not charged to the extraction.
 */
#include "data/services/extractors/extraction_limits.h"
#include "extraction_test_support.h"
#include "support/zip_fixture.h"

#include <sys/resource.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The peak resident size of the process so far.
qint64 peakMegabytes()
{
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. The value is a high-water
    // mark that never falls, so a difference of two readings shows growth past the earlier peak,
    // not the memory one call used.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Opens the element depth times and closes it as often, so the XML is well formed and depth alone
// is at fault. A million w:p take 11 bytes a level, 11 MB in all.
QByteArray nested(const QByteArray& element, int depth, const QByteArray& inner = {})
{
    return ("<" + element + ">").repeated(depth) + inner + ("</" + element + ">").repeated(depth);
}

QByteArray docxWith(const QByteArray& document)
{
    return makeZip({{u"word/document.xml"_qs, document}});
}

QByteArray xlsxWithSheet(const QByteArray& sheet)
{
    // The workbook has no relationships part and the sheet no id, so the sheet is found by its
    // position, as sheet1.xml.
    return makeZip({{u"xl/workbook.xml"_qs, R"(<workbook><sheets><sheet name="A"/></sheets></workbook>)"},
                    {u"xl/worksheets/sheet1.xml"_qs, sheet}});
}

QByteArray epubWith(const QByteArray& container, const QByteArray& content = "<html/>")
{
    return makeZip({{u"META-INF/container.xml"_qs, container},
                    {u"content.opf"_qs, R"(<package><manifest><item id="c" href="c.xhtml"/></manifest>)"
                                        R"(<spine><itemref idref="c"/></spine></package>)"},
                    {u"c.xhtml"_qs, content}});
}

// Points at content.opf, the name epubWith gives the package, so the reading gets as far as the
// content document.
const QByteArray rootfile = R"(<container><rootfiles><rootfile full-path="content.opf"/></rootfiles></container>)";

struct HostileCase
{
    const char* name;
    DocumentFormat format;
    QByteArray bytes;
    QString expected; // the start of the message
};

} // namespace

// Each refusal must come as an ExtractionException, quickly and without holding anything near
// the size the input claims.
TEST(HostileInputs, AreRefusedWithBoundedMemory)
{
    // The text alone fills the entry limit and the tags around it push the entry past it. The
    // declared size is then set to 1000, so the limit has to be applied to the bytes really
    // inflated.
    QByteArray bomb =
        docxWith("<w:document><w:body><w:p><w:r><w:t>" + QByteArray(ExtractionLimits::maxEntryBytes, 'a') +
                 "</w:t></w:r></w:p></w:body></w:document>");
    setDeclaredSize(bomb, "word/document.xml", 1000);

    // A slide too deep to parse is skipped, which leaves a presentation without text, hence its
    // different message. The DTD's declarations are not honoured, so &b; is refused rather than
    // expanded to 5 x 10 characters. In the gaps case each row writes one cell in the last column,
    // yet 1100 rows of 16384 columns count as 18,022,400 cells.
    const QList<HostileCase> cases{
        {"zip bomb", DocumentFormat::docx, bomb, u"Archive DOCX illisible : contenu décompressé trop volumineux"_qs},
        {"overlapping entries", DocumentFormat::docx, overlappingZip(),
         u"Archive DOCX illisible : entrées qui se chevauchent"_qs},
        {"deep document", DocumentFormat::docx, docxWith("<w:document>" + nested("w:p", 1000000) + "</w:document>"),
         u"XML Word invalide : imbrication trop profonde"_qs},
        {"deep sheet", DocumentFormat::spreadsheet,
         xlsxWithSheet("<worksheet>" + nested("row", 1000000, R"(<c r="A1"><v>1</v></c>)") + "</worksheet>"),
         u"XML du classeur invalide : imbrication trop profonde"_qs},
        {"deep slide", DocumentFormat::slides,
         makeZip({{u"ppt/slides/slide1.xml"_qs, nested("a:p", 1000000, "<a:t>x</a:t>")}}),
         u"Cette présentation ne contient que des images"_qs},
        {"undeclared entity", DocumentFormat::docx,
         docxWith("<w:document><w:body><w:p><w:r><w:t>&lol;</w:t></w:r></w:p></w:body></w:document>"),
         u"XML Word invalide : entité non déclarée : &lol;"_qs},
        {"entity declared in a DTD", DocumentFormat::spreadsheet,
         xlsxWithSheet(R"(<!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;">]>)"
                       R"(<worksheet><row><c t="inlineStr"><is><t>&b;</t></is></c></row></worksheet>)"),
         u"XML du classeur invalide : entité non déclarée : &b;"_qs},
        {"cell reference ZZZZZZZZ1", DocumentFormat::spreadsheet,
         xlsxWithSheet(R"(<worksheet><row><c r="ZZZZZZZZ1"><v>1</v></c></row></worksheet>)"),
         u"Classeur trop grand : cellule au-delà de la colonne XFD"_qs},
        {"gaps past the cell cap", DocumentFormat::spreadsheet,
         xlsxWithSheet("<worksheet>" + QByteArray(R"(<row><c r="XFD1"><v>1</v></c></row>)").repeated(1100) +
                       "</worksheet>"),
         u"Classeur trop grand : trop de cellules"_qs},
        {"missing document part", DocumentFormat::docx, makeZip({{u"word/other.xml"_qs, "<x/>"}}),
         u"Aucun document Word dans cette archive"_qs},
        {"missing workbook part", DocumentFormat::spreadsheet, makeZip({{u"xl/worksheets/sheet1.xml"_qs, "<x/>"}}),
         u"Classeur sans description"_qs},
        {"text with a .docx name", DocumentFormat::docx, "Ceci n'est pas une archive.",
         u"Archive DOCX illisible : "_qs},
        {"deep container", DocumentFormat::epub, epubWith(nested("rootfiles", 1000000)),
         u"XML EPUB invalide : imbrication trop profonde"_qs},
        {"undeclared entity in the container", DocumentFormat::epub,
         epubWith(R"(<container><rootfile full-path="&path;"/></container>)"),
         u"XML EPUB invalide : entité non déclarée : &path;"_qs},
        {"missing package", DocumentFormat::epub,
         epubWith(R"(<container><rootfile full-path="ailleurs.opf"/></container>)"),
         u"Fichier manquant dans l’EPUB : ailleurs.opf"_qs},
    };
    for (const HostileCase& hostile : cases) {
        // Read again for each case, so that the 512 MB allowance is not shared between them.
        const qint64 before = peakMegabytes();
        const QString message = extractionError(hostile.format, hostile.bytes);
        EXPECT_TRUE(message.startsWith(hostile.expected)) << hostile.name << ": " << message.toStdString();
        EXPECT_LT(peakMegabytes() - before, 512) << hostile.name;
    }

    // Content documents never fail: one too deep for the XML reading is read as plain markup.
    const qint64 before = peakMegabytes();
    EXPECT_EQ(extract(DocumentFormat::epub, epubWith(rootfile, nested("div", 1000000, "fond"))).text, u"fond"_qs);
    EXPECT_LT(peakMegabytes() - before, 512);
}
