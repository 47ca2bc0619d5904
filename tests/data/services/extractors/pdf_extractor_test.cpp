/*
 * Makes PDF files from a fixture, some then damaged at byte level, and checks the paragraphs,
 * title, author and errors read from them. Lines of a page are joined with spaces into paragraphs,
 * pages follow in order, and no chapter marks come from these files.
 */
#include "extraction_test_support.h"
#include "support/pdf_fixture.h"

using namespace lirafon;
using namespace lirafon::test;

namespace {

PdfFixture twoPages()
{
    // The null string is the empty line that parts two paragraphs; without it the first page would
    // read as one. The title's outer blanks are there to be trimmed.
    return PdfFixture{{{u"Premier paragraphe, ligne un"_qs, u"et ligne deux."_qs, QString(), u"Second paragraphe."_qs},
                       {u"Page deux (avec parenthèses)."_qs}},
                      u"  Rapport d’été  "_qs,
                      u"Ada Lovelace"_qs};
}

} // namespace

TEST(Pdf, ReadsEveryPageWithTitleAndAuthor)
{
    const ExtractionResult result = extract(DocumentFormat::pdf, makePdf(twoPages()));
    EXPECT_EQ(paragraphs(result), (QStringList{u"Premier paragraphe, ligne un et ligne deux."_qs,
                                               u"Second paragraphe."_qs, u"Page deux (avec parenthèses)."_qs}));
    EXPECT_EQ(result.title, u"Rapport d’été"_qs);
    EXPECT_EQ(result.author, u"Ada Lovelace"_qs);
    EXPECT_TRUE(result.chapters.isEmpty());
}

TEST(Pdf, BlankInformationAndTextGiveNone)
{
    const ExtractionResult result = extract(DocumentFormat::pdf, makePdf(PdfFixture{{{}}, u"   "_qs, QString()}));
    EXPECT_TRUE(result.text.isEmpty());
    EXPECT_FALSE(result.title);
    EXPECT_FALSE(result.author);
}

// Page 2 points at no object: poppler gives no page for it.
TEST(Pdf, SkipsAPageThatDoesNotLoad)
{
    QByteArray bytes = makePdf(twoPages());
    // The searched text must match what makePdf writes byte for byte, since replace changes
    // nothing when it finds no match. The count rises with the added reference.
    bytes.replace("/Kids [3 0 R 5 0 R ] /Count 2", "/Kids [3 0 R 99 0 R 5 0 R ] /Count 3");
    EXPECT_EQ(paragraphs(extract(DocumentFormat::pdf, bytes)).size(), 3);
}

TEST(Pdf, UnreadableDocumentsRaise)
{
    const QByteArray whole = makePdf(twoPages());
    for (const QByteArray& bytes : {whole.left(whole.size() / 2), QByteArray("%PDF-1.4\ngarbage"), QByteArray()})
        EXPECT_EQ(extractionError(DocumentFormat::pdf, bytes), u"PDF illisible : le document ne s’ouvre pas"_qs);
    // A locked file has its own message, so the reader can tell a password from damage.
    PdfFixture locked = twoPages();
    locked.locked = true;
    EXPECT_EQ(extractionError(DocumentFormat::pdf, makePdf(locked)),
              u"PDF illisible : le document est protégé par un mot de passe"_qs);
}

// Pages are laid out by several threads at once: the text keeps the page order, and a page
// that does not load among many is passed over as among few.
TEST(Pdf, ManyPagesKeepTheirOrder)
{
    PdfFixture book{{}, u"Livre"_qs, QString()};
    QStringList expected;
    for (int page = 1; page <= 60; ++page) {
        const QString line = u"Page "_qs + QString::number(page) + u" du livre."_qs;
        book.pages.append({line});
        expected.append(line);
    }
    QByteArray bytes = makePdf(book);
    EXPECT_EQ(paragraphs(extract(DocumentFormat::pdf, bytes)), expected);

    // Puts a page that does not load ahead of the 60 good ones; their text and order must stay the
    // same.
    bytes.replace("/Kids [3 0 R ", "/Kids [999 0 R 3 0 R ");
    bytes.replace("/Count 60", "/Count 61");
    EXPECT_EQ(paragraphs(extract(DocumentFormat::pdf, bytes)), expected);
}
