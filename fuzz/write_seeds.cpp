// Writes the starting corpus of every fuzz target, <folder>/<target>/seed-<n>, from the fixture
// builders the tests use: small documents that reach each extractor's main paths.

#include "support/epub_fixture.h"
#include "support/extraction_invariants.h"
#include "support/office_fixture.h"
#include "support/pdf_fixture.h"
#include "support/zip_fixture.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringConverter>
#include <cstdio>
#include <map>
#include <string_view>

using namespace lirafon::test;

namespace {

// The byte order mark has to be asked for: without WriteBom the encoder emits bare code units for
// Utf16LE. With it the result starts with FF FE, the mark a decoder can recognise the encoding by.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

// Long enough for the chapter detector to look for heading lines.
QByteArray prose()
{
    QByteArray text;
    // Each round adds about 2 KB: a heading such as "Chapitre 2" alone on its line, then 30 copies
    // of a sentence of 68 UTF-8 bytes.
    for (int chapter = 1; chapter <= 3; ++chapter) {
        text += "Chapitre " + QByteArray::number(chapter) + "\n\n";
        text += QByteArray("Il était une fois un texte assez long pour être lu à voix haute.\n").repeated(30) + "\n";
    }
    return text;
}

QList<QByteArray> plainTextSeeds()
{
    // Between them the seeds mix line endings (LF, CRLF and lone CR) and encodings: UTF-8 with and
    // without a mark, single-byte text, and UTF-16 with a surrogate pair. In the third, E9 is
    // followed by a space, so it cannot be read as UTF-8.
    return {"Bonjour le monde.\n\nDeuxième ligne, été.\n", "\xEF\xBB\xBFLigne un\r\nligne deux\r\rfin",
            "caf\xE9 \x93oui\x94", utf16(u"Texte en UTF-16.\nSuite 😀"_qs, QStringConverter::Utf16LE), prose()};
}

QList<QByteArray> markdownSeeds()
{
    // The third seed puts a # line inside a code fence, where it is no heading. The fourth opens
    // with a level 2 heading before two of level 1, and has underscores inside a word, where they
    // are no emphasis.
    return {"# Titre\n\nUn *mot* et **gras** et _aussi_.\n\n## Partie\n\n- un\n- deux\n",
            "| a | b |\n|---|:-:|\n| 1 | 2 |\n\n> cité\n\n---\n",
            "```\n# pas un titre\ncode\n```\n![image](a.png) [lien](http://x) `code` ***fort***\n",
            "## Avant\n# Vrai titre\n# Second\nsnake_case_name\n"};
}

QList<QByteArray> jsonSeeds()
{
    return {R"({"nom": "Ada", "actif": true, "notes": [1, 2], "adresse": {"ville": null}})",
            R"([{"a": 1.5}, {"b": [true, false, "x"]}, 1e3, "fin"])", R"("seul")",
            R"({"échappé": "\u00e9\ud83d\ude00\n", "vide": [], "objet": {}})"};
}

QList<QByteArray> csvSeeds()
{
    // Each seed uses another separator: comma, semicolon, tab, bar. In the second, a quoted field
    // holds the separator, and the next holds doubled quotes and a line break, so its last record
    // spans two lines. The third has a row of three values under two column names.
    return {"nom,âge\na,b\n", "x;y;z\n1;2;3\n\"un;deux\";\"a \"\"b\"\"\nc\";\n", "col1\tcol2\nv1\tv2\tv3\n\n",
            "seule|ligne|ici"};
}

QList<QByteArray> pdfSeeds()
{
    return {makePdf(PdfFixture{{{u"Bonjour tout le monde."_qs, {}, u"Second paragraphe."_qs}, {u"Page deux."_qs}},
                               u"Titre"_qs,
                               u"Autrice"_qs}),
            makePdf(PdfFixture{{{}}}), makePdf(PdfFixture{{{u"Verrouillé"_qs}}, {}, {}, true})};
}

QList<QByteArray> docxSeeds()
{
    // The same box goes into both the Choice and the Fallback branch below, two renderings of one
    // content, so a reader that walked both would give "Encadré" twice.
    const QByteArray box = "<w:txbxContent>" + paragraph(run("Encadré")) + "</w:txbxContent>";
    return {
        docx(paragraph(run("Introduction"), "Heading1") + paragraph(run("Bonjour") + run(" le monde")) +
             paragraph(run("un") + "<w:r><w:tab/><w:t>deux</w:t><w:br/><w:t>trois</w:t><w:cr/></w:r>") +
             paragraph(run("Suite &amp; fin &#233;t&#xE9;"), "Titre-3")),
        docx(paragraph(run("Avant") + "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>" + box +
                       "</w:drawing></mc:Choice><mc:Fallback><w:pict>" + box +
                       "</w:pict></mc:Fallback></mc:AlternateContent></w:r>" + run(" après")) +
             paragraph(run("c’est") + "<w:r><w:noBreakHyphen/><w:t>à</w:t><w:softHyphen/></w:r>") +
             "<w:tbl><w:tr><w:tc>" + paragraph(run("Cellule")) + "</w:tc></w:tr></w:tbl>"),
    };
}

QList<QByteArray> xlsxSeeds()
{
    // The first workbook reaches its sheets through relationships, one target relative and one
    // absolute. Its second shared string is split in two runs, "Pri" and "x", which make "Prix".
    // Row 2 starts at B2 and skips C2; the last row has no references at all and asks for shared
    // string 9 of a table of two.
    QList<ZipEntry> entries = workbook(R"(<sheet name="Ventes" sheetId="1" r:id="rId1"/>)"
                                       R"(<sheet name="Notes" sheetId="2" r:id="rId2"/>)");
    entries += {
        {u"xl/_rels/workbook.xml.rels"_qs,
         R"(<Relationships><Relationship Id="rId1" Target="worksheets/a.xml"/>)"
         R"(<Relationship Id="rId2" Target="/xl/worksheets/b.xml"/></Relationships>)"},
        {u"xl/sharedStrings.xml"_qs, R"(<sst><si><t>Produit</t></si><si><r><t>Pri</t></r><r><t>x</t></r></si></sst>)"},
        {u"xl/worksheets/a.xml"_qs,
         sheetXml(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
                  R"(<row r="2"><c r="B2"><v>2.5</v></c><c r="D2" t="b"><v>1</v></c></row>)"
                  R"(<row><c t="inlineStr"><is><t>seule</t></is></c><c t="s"><v>9</v></c></row>)")},
        {u"xl/worksheets/b.xml"_qs, sheetXml("")},
    };
    return {makeZip(entries), makeZip(workbook(R"(<sheet name="A"/>)") +
                                      QList<ZipEntry>{{u"xl/worksheets/sheet1.xml"_qs,
                                                       sheetXml(R"(<row><c r="C1"><v>1</v></c></row>)")}})};
}

QList<QByteArray> pptxSeeds()
{
    // Slide 10 is there for the order: compared as text, "slide10" comes before "slide2". Slide 2
    // has no text of its own, only a note.
    return {makeZip({{u"ppt/slides/slide1.xml"_qs, slideXml({"Accueil<a:br/>sous-titre", "Texte"})},
                     {u"ppt/slides/slide2.xml"_qs, slideXml({})},
                     {u"ppt/slides/slide10.xml"_qs, slideXml({QByteArray(60, 'T')})},
                     {u"ppt/notesSlides/notesSlide2.xml"_qs, slideXml({"Note seule"})}}),
            makeZip({{u"ppt/slides/slide1.xml"_qs, slideXml({})}})};
}

QList<QByteArray> epubSeeds()
{
    // Two references differ from the entry names they lead to: "ch2.xhtml#debut" carries a
    // fragment, and "ch%203.xhtml" is the entry "ch 3.xhtml" once percent-decoded. The added
    // itemref names an id that no item has.
    const QByteArray opf = package({{"nav", "nav.xhtml", false},
                                    {"ch1", "Text/ch1.xhtml"},
                                    {"ch2", "Text/ch2.xhtml#debut"},
                                    {"ch3", "Text/ch%203.xhtml"}},
                                   "<dc:title>Les Misérables</dc:title><dc:creator>Victor Hugo</dc:creator>",
                                   R"(<itemref idref="absent"/>)");
    return {
        epubBytes(opf, {{u"OEBPS/nav.xhtml"_qs, xhtml("<nav><ol><li>Table</li></ol></nav>")},
                        {u"OEBPS/Text/ch1.xhtml"_qs, xhtml("<h2>Premier</h2><p>Il &eacute;tait une fois.</p>")},
                        {u"OEBPS/Text/ch2.xhtml"_qs, xhtml("<p>avant<br/>après</p><script>x</script>", "Deux")},
                        {u"OEBPS/Text/ch 3.xhtml"_qs, "<html><body><p>Non fermé &amp; <b>gras</body>"}}),
        epubBytes(package({{"c", "c.xhtml"}}, {}), {{u"OEBPS/c.xhtml"_qs, "<p>a &amp b &#233; &nbsp;<p>c"}}),
    };
}

QList<QByteArray> decodeSeeds()
{
    // The second seed has two marks in a row, of which only the first can be a signature. The
    // UTF-16 literals contain zero bytes, so their length is given; the first is also split after
    // \xFE, because the "c" that follows would be read as another hex digit. The last seed encodes
    // a surrogate and a value above U+10FFFF, both forbidden in UTF-8.
    return {"caf\xC3\xA9",
            "\xEF\xBB\xBF\xEF\xBB\xBFx",
            "caf\xE9 \x80\x81",
            QByteArray("\xFF\xFE"
                       "c\0a\0f\0\xE9\0",
                       10),
            QByteArray("\xFE\xFF\0c\0\xD8\x3D\xDE\0", 10),
            "\xED\xA0\x80\xF4\x90\x80\x80"};
}

// Keys must equal the names in fuzzTargets, since main looks each one up here. The values are
// functions, so a target's documents are only built when its turn comes.
const std::map<std::string_view, QList<QByteArray> (*)()> seedsByTarget = {
    {"plain_text", plainTextSeeds},
    {"markdown", markdownSeeds},
    {"json", jsonSeeds},
    {"csv", csvSeeds},
    {"pdf", pdfSeeds},
    {"docx", docxSeeds},
    {"xlsx", xlsxSeeds},
    {"pptx", pptxSeeds},
    {"epub", epubSeeds},
    {"decode_text", decodeSeeds},
};

} // namespace

// Returns 2 for a wrong call, and 1 at the first target without seeds or file that cannot be
// written; what was written before stays. A second run overwrites files of the same number but
// removes none.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const FuzzTarget& target : fuzzTargets) {
        const auto seeds = seedsByTarget.find(target.name);
        if (seeds == seedsByTarget.end()) {
            std::fprintf(stderr, "no seeds for %s\n", target.name.data());
            return 1;
        }
        const QString folder = root + u'/' + QString::fromLatin1(target.name.data(), qsizetype(target.name.size()));
        // The result is not looked at: a folder that could not be made shows as a failure to open
        // the first seed.
        QDir().mkpath(folder);
        const QList<QByteArray> inputs = seeds->second();
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            QFile file(folder + u"/seed-"_qs + QString::number(i + 1));
            if (!file.open(QIODevice::WriteOnly) || file.write(inputs[i]) != inputs[i].size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
