/*
 * Checks how Word, spreadsheet and slide archives become paragraphs and chapter marks, and which
 * message an unreadable one raises. Fixtures build the XML parts, makeZip or docx packs them, and
 * extract runs the whole path from bytes to result; isHeadingStyle and columnIndex are also tested
 * directly. Mark offsets are positions in the joined text, one newline after each paragraph, so
 * they depend on the exact sample strings.
 */
#include "core/utils/document_search.h"
#include "core/utils/text_segmenter.h"
#include "data/engines/office/docx_extractor.h"
#include "data/engines/office/spreadsheet_extractor.h"
#include "extraction_test_support.h"
#include "support/office_fixture.h"

using namespace lirafon;
using namespace lirafon::test;

TEST(Docx, HeadingsStartChaptersAndRunsJoin)
{
    // Tabs and breaks become spaces inside the paragraph, and the trailing one is trimmed. The
    // blank Heading2 gives neither a paragraph nor a chapter. The last heading starts at 13 + 17 +
    // 14 = 44, the three paragraphs before it with their newlines.
    const ExtractionResult result = extract(
        DocumentFormat::docx,
        docx(paragraph(run("Introduction"), "Heading1") + paragraph(run("Bonjour") + run(" ") + run("le monde")) +
             paragraph(run("un") + "<w:r><w:tab/><w:t>deux</w:t><w:br/><w:t>trois</w:t><w:cr/></w:r>") +
             paragraph(run("   "), "Heading2") + paragraph(run("Suite &amp; fin &#233;t&#xE9;"), "Titre-3") +
             "<w:tbl><w:tr><w:tc>" + paragraph(run("Cellule")) + "</w:tc></w:tr></w:tbl>"));
    EXPECT_EQ(paragraphs(result), (QStringList{u"Introduction"_qs, u"Bonjour le monde"_qs, u"un deux trois"_qs,
                                               u"Suite & fin été"_qs, u"Cellule"_qs}));
    EXPECT_EQ(marks(result), (Marks{{u"Introduction"_qs, 0}, {u"Suite & fin été"_qs, 44}}));
    EXPECT_FALSE(result.title);
    EXPECT_FALSE(result.author);
}

TEST(Docx, TextBoxesAreReadOnceBesideTheirFallback)
{
    // The same box sits in both the Choice and the Fallback. The Fallback is skipped when a Choice
    // is there and read when it stands alone, as in the second paragraph.
    const QByteArray box = "<w:txbxContent>" + paragraph(run("Encadré")) + "</w:txbxContent>";
    const ExtractionResult result =
        extract(DocumentFormat::docx,
                docx(paragraph(run("Avant ") + "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>" +
                               box + "</w:drawing></mc:Choice><mc:Fallback><w:pict>" + box +
                               "</w:pict></mc:Fallback></mc:AlternateContent></w:r>" + run(" après")) +
                     paragraph("<w:r><mc:AlternateContent><mc:Fallback>" + run("Seul repli") +
                               "</mc:Fallback></mc:AlternateContent></w:r>")));
    // The box's text appears within the paragraph that holds it and again as its own paragraph.
    // The holder comes first, although the box's paragraph closes before it.
    EXPECT_EQ(paragraphs(result), (QStringList{u"Avant Encadré après"_qs, u"Encadré"_qs, u"Seul repli"_qs}));
}

// Read as a listener hears it: a non-breaking hyphen keeps its words apart yet one word, and a
// text box is a phrase of its own within the paragraph that holds it.
TEST(Docx, NonBreakingHyphensAndTextBoxesKeepWordsApart)
{
    const auto box = [](const QByteArray& text) {
        return "<w:r><w:drawing><w:txbxContent>" + paragraph(run(text)) + "</w:txbxContent></w:drawing></w:r>";
    };
    // The first two cases are used again by index after the loop, so they must keep their places.
    // The runs around the boxes show that a space is added where none is written, and not doubled
    // where one is.
    const struct
    {
        const char* name;
        QByteArray runs;
        QStringList expected;
    } cases[] = {
        {"non-breaking hyphens",
         run("c’est") + "<w:r><w:noBreakHyphen/><w:t>à</w:t><w:noBreakHyphen/></w:r>" + run("dire"),
         {u"c’est\u2011à\u2011dire"_qs}},
        {"soft hyphen",
         run("anti") + "<w:r><w:softHyphen/></w:r>" + run("constitutionnel"),
         {u"anticonstitutionnel"_qs}},
        {"text box inside", run("Avant") + box("Dedans") + run(" après"), {u"Avant Dedans après"_qs, u"Dedans"_qs}},
        {"text box first", box("Dedans") + run("après"), {u"Dedans après"_qs, u"Dedans"_qs}},
        {"text box last", run("Avant") + box("Dedans"), {u"Avant Dedans"_qs, u"Dedans"_qs}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paragraphs(extract(DocumentFormat::docx, docx(paragraph(c.runs)))), c.expected) << c.name;

    // The search treats the typed hyphen as equal to U+2011. The hit runs from 0 to 12, the full
    // length, so its end is exclusive.
    const QString hyphenated = cases[0].expected.first();
    const QList<SearchHit> hits = DocumentSearch::find(hyphenated, u"c’est-à-dire");
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(std::pair(hits[0].start, hits[0].end), std::pair(qint64(0), qint64(hyphenated.size())));
    EXPECT_EQ(TextSegmenter::countWords(hyphenated), 1);
    EXPECT_EQ(TextSegmenter::countWords(cases[1].expected.first()), 1);
}

TEST(Docx, ParagraphStylesThatAreHeadings)
{
    // The whole name must match, whatever its case: a heading word, then optionally a space or
    // hyphen and one digit from 1 to 9. That is why Heading10, Heading0 and TOCHeading fail.
    for (const char16_t* style : {u"Heading1", u"heading 2", u"Titre", u"Title", u"Titre-3", u"TITLE 9"})
        EXPECT_TRUE(isHeadingStyle(style)) << QString::fromUtf16(style).toStdString();
    for (const char16_t* style : {u"Heading10", u"Subtitle", u"TOCHeading", u"Normal", u"Heading0", u""})
        EXPECT_FALSE(isHeadingStyle(style)) << QString::fromUtf16(style).toStdString();
}

TEST(Docx, OtherPrefixesAndBlankDocumentsGiveNoText)
{
    // The x:p elements are not taken for Word paragraphs, and the result is empty text rather than
    // an error.
    QByteArray other = wordDocument("<x:p><x:r><x:t>ailleurs</x:t></x:r></x:p>");
    EXPECT_TRUE(extract(DocumentFormat::docx, makeZip({{u"word/document.xml"_qs, other}})).text.isEmpty());
    EXPECT_TRUE(extract(DocumentFormat::docx, docx(paragraph(run(" ")))).text.isEmpty());
}

TEST(Docx, UnreadableDocumentsRaise)
{
    EXPECT_EQ(extractionError(DocumentFormat::docx, makeZip({{u"word/styles.xml"_qs, "<w:styles/>"}})),
              u"Aucun document Word dans cette archive"_qs);
    EXPECT_TRUE(extractionError(DocumentFormat::docx, makeZip({{u"word/document.xml"_qs, "<w:document><w:body>"}}))
                    .startsWith(u"XML Word invalide : "_qs));
    // A zip archive keeps its directory at the end, so the first half of the file cannot be
    // opened.
    const QByteArray whole = docx(paragraph(run(QByteArray(5000, 'a'))));
    for (const QByteArray& bytes : {whole.left(whole.size() / 2), QByteArray("Bonjour, je suis un texte.")})
        EXPECT_TRUE(extractionError(DocumentFormat::docx, bytes).startsWith(u"Archive DOCX illisible : "_qs));
}

TEST(Spreadsheet, SheetsBecomeChaptersOfDescribedRows)
{
    // The targets come in three forms: relative to xl/, absolute, and already starting with xl/,
    // which must not be prefixed again. The fourth sheet has no name and an id without a
    // relationship, and adds nothing to the result.
    QList<ZipEntry> entries = workbook(R"(<sheet name="Ventes" sheetId="1" r:id="rId1"/>)"
                                       R"(<sheet name="Notes" sheetId="2" r:id="rId2"/>)"
                                       R"(<sheet name="R&amp;D" sheetId="3" r:id="rId3"/>)"
                                       R"(<sheet sheetId="4" r:id="rId9"/>)");
    entries += {
        {u"xl/_rels/workbook.xml.rels"_qs,
         R"(<Relationships><Relationship Id="rId1" Target="worksheets/ventes.xml"/>)"
         R"(<Relationship Id="rId2" Target="/xl/worksheets/notes.xml"/>)"
         R"(<Relationship Id="rId3" Target="xl/worksheets/rd.xml"/></Relationships>)"},
        {u"xl/sharedStrings.xml"_qs, R"(<sst><si><t>Produit</t></si><si><r><t>Pri</t></r><r><t>x</t></r></si>)"
                                     R"(<si><t>Pomme</t></si></sst>)"},
        {u"xl/worksheets/ventes.xml"_qs,
         sheetXml(
             R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1"><v>  </v></c>)"
             R"(<c r="D1" t="inlineStr"><is><t>En </t><t>stock</t></is></c></row>)"
             R"(<row r="2"><c r="B2"><v>2.5</v></c><c r="D2" t="b"><v>1</v></c></row>)"
             R"(<row r="3"><c r="A3" t="s"><v>2</v></c><c t="s"><v>99</v></c><c><v>7</v></c><c r="D3"><v>8</v></c></row>)"
             R"(<row r="4"><c r="A4"><v> </v></c></row>)")},
        {u"xl/worksheets/notes.xml"_qs, sheetXml("")},
        {u"xl/worksheets/rd.xml"_qs,
         sheetXml(R"(<row><c t="inlineStr"><is><t>seule</t></is></c><c/><c><v>ligne</v></c></row>)")},
    };
    // Shared strings resolve by index, with rich runs joined, so 1 gives Prix. A cell without a
    // reference takes the next column: in row 3 the index 99 does not exist and leaves column B
    // empty, then 7 falls in column C, whose heading is blank, and is read bare. Row 4 is blank
    // and is dropped.
    const ExtractionResult result = extract(DocumentFormat::spreadsheet, makeZip(entries));
    // The first row serves as column names when rows follow it. A sheet with a single row has its
    // values listed as they are, gaps included.
    EXPECT_EQ(paragraphs(result), (QStringList{u"Feuille Ventes."_qs, u"Colonnes : Produit, Prix, En stock."_qs,
                                               u"Prix : 2.5, En stock : 1."_qs, u"Produit : Pomme, 7, En stock : 8."_qs,
                                               u"Feuille R&D."_qs, u"seule, , ligne"_qs}));
    // The empty Notes sheet gets no chapter. R&D starts at 16 + 36 + 26 + 34 = 112, on its own
    // Feuille line.
    EXPECT_EQ(marks(result), (Marks{{u"Ventes"_qs, 0}, {u"R&D"_qs, 112}}));
}

TEST(Spreadsheet, ColumnsOfCellReferences)
{
    // Letters are base 26 digits from A = 1, less one at the end: AB is 1 x 26 + 2 - 1 = 27, and
    // XFD is 16383, the last column. Longer references stop at 16384, one past it, instead of
    // overflowing, so callers can still tell they are out of range.
    const std::vector<std::pair<std::optional<QString>, std::optional<qint64>>> cases{
        {u"A1"_qs, 0},
        {u"B7"_qs, 1},
        {u"Z3"_qs, 25},
        {u"AB12"_qs, 27},
        {u"XFD1"_qs, 16383},
        {u"a1"_qs, std::nullopt},
        {u"7"_qs, std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
        {u"ZZZZZZZZZZZZZZZZZZZZ1"_qs, 16384}};
    for (const auto& [reference, column] : cases)
        EXPECT_EQ(columnIndex(reference), column) << reference.value_or(u"none"_qs).toStdString();
}

TEST(Spreadsheet, UnreadableWorkbooksRaise)
{
    EXPECT_EQ(extractionError(DocumentFormat::spreadsheet, makeZip({{u"xl/styles.xml"_qs, "<styleSheet/>"}})),
              u"Classeur sans description"_qs);
    EXPECT_EQ(extractionError(DocumentFormat::spreadsheet, makeZip(workbook(""))), u"Classeur sans feuille lisible"_qs);
    // The sheet has no relationship id, so its part is looked up as sheet1.xml.
    QList<ZipEntry> broken = workbook(R"(<sheet name="A"/>)");
    broken += {u"xl/worksheets/sheet1.xml"_qs, "<worksheet><sheetData><row>"};
    EXPECT_TRUE(
        extractionError(DocumentFormat::spreadsheet, makeZip(broken)).startsWith(u"XML du classeur invalide : "_qs));
    EXPECT_TRUE(extractionError(DocumentFormat::spreadsheet, "PK").startsWith(u"Archive XLSX illisible : "_qs));
    // Missing and blank sheets leave an empty workbook, which is no error here.
    EXPECT_TRUE(extract(DocumentFormat::spreadsheet, makeZip(workbook(R"(<sheet name="A"/>)"))).text.isEmpty());
}

TEST(Slides, SlidesInNumberOrderWithTheirNotes)
{
    const QByteArray longTitle(60, 'T');
    // The entries are out of order on purpose: slides sort by number, so 10 follows 3 and not 1.
    // Slide 4 has no text or notes and slide 5 does not parse, so both are left out. Notes go with
    // the slide of the same number, after its own text.
    const ExtractionResult result = extract(
        DocumentFormat::slides, makeZip({{u"ppt/slides/slide10.xml"_qs, slideXml({"Dix", "fin"})},
                                         {u"ppt/slides/slide1.xml"_qs, slideXml({"Accueil<a:br/>sous-titre", "  "})},
                                         {u"ppt/slides/slide2.xml"_qs, slideXml({})},
                                         {u"ppt/slides/slide3.xml"_qs, slideXml({longTitle})},
                                         {u"ppt/slides/slide4.xml"_qs, slideXml({})},
                                         {u"ppt/slides/slide5.xml"_qs, "<p:sld><a:p><a:t>cassé</a:p>"},
                                         {u"ppt/slides/_rels/slide1.xml.rels"_qs, "<Relationships/>"},
                                         {u"ppt/notesSlides/notesSlide2.xml"_qs, slideXml({"Note seule"})},
                                         {u"ppt/notesSlides/notesSlide10.xml"_qs, slideXml({"Note dix"})}}));
    EXPECT_EQ(paragraphs(result), (QStringList{u"Accueil sous-titre"_qs, u"Note seule"_qs,
                                               QString::fromLatin1(longTitle), u"Dix"_qs, u"fin"_qs, u"Note dix"_qs}));
    // A title is the slide's first line up to a break, cut to 45 characters and an ellipsis. Slide
    // 2 has text in its notes alone, which do not serve as a title. The offsets add 19, 11 and 61.
    EXPECT_EQ(marks(result), (Marks{{u"Diapositive 1 — Accueil"_qs, 0},
                                    {u"Diapositive 2"_qs, 19},
                                    {u"Diapositive 3 — "_qs + QString(45, u'T') + u"…"_qs, 30},
                                    {u"Diapositive 10 — Dix"_qs, 91}}));
}

TEST(Slides, PresentationsWithoutTextRaise)
{
    EXPECT_EQ(extractionError(DocumentFormat::slides, makeZip({{u"ppt/presentation.xml"_qs, "<p:presentation/>"}})),
              u"Aucune diapositive dans cette présentation"_qs);
    // A zero-byte slide counts as one without text and does not raise an XML error.
    EXPECT_EQ(extractionError(DocumentFormat::slides, makeZip({{u"ppt/slides/slide1.xml"_qs, slideXml({})},
                                                               {u"ppt/slides/slide2.xml"_qs, QByteArray()}})),
              u"Cette présentation ne contient que des images"_qs);
    EXPECT_TRUE(extractionError(DocumentFormat::slides, "").startsWith(u"Archive PPTX illisible : "_qs));
}
