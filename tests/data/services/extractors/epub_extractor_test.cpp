/*
 * Builds small EPUB archives in memory, extracts them and checks the text, chapter marks, title,
 * author and error messages that come back. Books expected to read go through readEpub; the
 * failure cases hand raw bytes to extractionError, so entries can be removed or swapped first.
 * Mark offsets count characters of the joined text, so editing a sample sentence shifts the later
 * ones.
 */
#include "extraction_test_support.h"
#include "support/epub_fixture.h"

using namespace lirafon;
using namespace lirafon::test;

namespace {

ExtractionResult readEpub(const QByteArray& opf, const QList<ZipEntry>& files)
{
    return extract(DocumentFormat::epub, epubBytes(opf, files));
}

} // namespace

TEST(Epub, ReadsTheSpineInOrderWithMetadata)
{
    // Hrefs resolve against the package's folder: Text/ch1.xhtml is the entry
    // OEBPS/Text/ch1.xhtml, and ../Misc/ch4.xhtml climbs out to Misc/ch4.xhtml. The fragment
    // #debut is dropped and %20 is decoded before the lookup. The extra itemref names no manifest
    // item and is passed over.
    const QByteArray opf = package({{"nav", "nav.xhtml", false},
                                    {"cover", "Text/cover.xhtml"},
                                    {"ch1", "Text/ch1.xhtml"},
                                    {"ch2", "Text/ch2.xhtml#debut"},
                                    {"ch3", "Text/ch%203.xhtml"},
                                    {"ch4", "../Misc/ch4.xhtml"}},
                                   "<dc:title> Les  Misérables </dc:title><dc:creator>Victor Hugo</dc:creator>",
                                   R"(<itemref idref="absent"/>)");
    const ExtractionResult result = readEpub(
        opf, {{u"OEBPS/nav.xhtml"_qs, xhtml("<nav><ol><li><a href=\"Text/ch1.xhtml\">Table</a></li></ol></nav>")},
              {u"OEBPS/Text/cover.xhtml"_qs, xhtml(R"(<div><img src="cover.jpg" alt="Couverture"/></div>)", "Cover")},
              {u"OEBPS/Text/ch1.xhtml"_qs, xhtml("<h2>Premier chapitre</h2><p>Il était une fois.</p><p>Fin.</p>")},
              {u"OEBPS/Text/ch2.xhtml"_qs, xhtml("<p>Sans titre de niveau.</p>", "Deuxième")},
              {u"OEBPS/Text/ch 3.xhtml"_qs, xhtml("<p>Troisième</p>")},
              {u"Misc/ch4.xhtml"_qs, xhtml("<section><p>Quatrième</p></section>")}});
    EXPECT_EQ(paragraphs(result), (QStringList{u"Premier chapitre"_qs, u"Il était une fois."_qs, u"Fin."_qs,
                                               u"Sans titre de niveau."_qs, u"Troisième"_qs, u"Quatrième"_qs}));
    // A document with text gets one mark, titled by its heading, else its head title, else its
    // number. The cover gives no text, so it takes neither mark nor number, and ch3 is number 3.
    // Offset 41 is 17 + 19 + 5, the paragraphs of ch1 with their newlines.
    EXPECT_EQ(
        marks(result),
        (Marks{{u"Premier chapitre"_qs, 0}, {u"Deuxième"_qs, 41}, {u"Chapitre 3"_qs, 63}, {u"Chapitre 4"_qs, 73}}));
    EXPECT_EQ(result.title, u"Les Misérables"_qs);
    EXPECT_EQ(result.author, u"Victor Hugo"_qs);
}

TEST(Epub, ContentWalkKeepsBodyTextOnly)
{
    // Inline tags leave a sentence whole, while each br splits the paragraph; CDATA counts as
    // text.
    const QByteArray body = "<p>Un&nbsp;caf&eacute; <span>et <em>un</em></span> th&eacute;.</p>"
                            "<p>avant<br/>milieu<br/>après</p>"
                            "<script>var secret = 1;</script><nav>Sommaire</nav>"
                            "<blockquote>Cité &amp; <![CDATA[brut]]><!-- commentaire --></blockquote>"
                            "<h3></h3><div>Texte<h1>Plus tard</h1></div>";
    const ExtractionResult result = readEpub(package({{"c", "c.xhtml"}}, "<dc:creator>  </dc:creator>"),
                                             {{u"OEBPS/c.xhtml"_qs, xhtml(body, "Tête")}});
    EXPECT_EQ(paragraphs(result), (QStringList{u"Un café et un thé."_qs, u"avant"_qs, u"milieu"_qs, u"après"_qs,
                                               u"Cité & brut"_qs, u"Texte"_qs, u"Plus tard"_qs}));
    // The empty heading takes the paragraph collected before it.
    EXPECT_EQ(marks(result), (Marks{{u"Cité & brut"_qs, 0}}));
    // The title in the content document's head does not become the book's title, and a blank
    // creator counts as no author.
    EXPECT_FALSE(result.title);
    EXPECT_FALSE(result.author);
}

TEST(Epub, MarkupThatIsNotXmlIsReadAsPlainMarkup)
{
    // The </P> closing a lower-case p already breaks XML. In the plain reading even b starts a new
    // paragraph, nested nav elements are dropped up to the outer closing tag, a > inside a comment
    // does not end it, and the tag cut off at the end leaves no text.
    const QByteArray broken =
        "<html><head><title>Tête</title><style>p{}</style></head><body><p>Premier &copy; <b>gras</P>"
        "<SCRIPT type=x>alert('non')</SCRIPT><nav><nav>a</nav>b</nav><!-- > caché -->"
        "<p>Deux &amp; &#233;t&#xE9; &lt;p&gt; AT&T<br>suite</p><p>inachevé <a href=";
    const QByteArray headOpen = "<html><head><title>Seul titre<body><p>Corps";
    const ExtractionResult result = readEpub(package({{"a", "a.xhtml"}, {"b", "b.xhtml"}}, ""),
                                             {{u"OEBPS/a.xhtml"_qs, broken}, {u"OEBPS/b.xhtml"_qs, headOpen}});
    EXPECT_EQ(paragraphs(result), (QStringList{u"Premier"_qs, u"gras"_qs, u"Deux & été <p> AT&T"_qs, u"suite"_qs,
                                               u"inachevé"_qs, u"Corps"_qs}));
    // The plain reading takes no title from the head, so both marks fall back to a number. The
    // second offset is 8 + 5 + 20 + 6 + 9 = 48, each paragraph counted with its newline.
    EXPECT_EQ(marks(result), (Marks{{u"Chapitre 1"_qs, 0}, {u"Chapitre 2"_qs, 48}}));
}

TEST(Epub, UnreadableBooksRaise)
{
    const QByteArray opf = package({{"c", "c.xhtml"}}, "");
    const QList<ZipEntry> content{{u"OEBPS/c.xhtml"_qs, xhtml("<p>x</p>")}};
    // Builds a book from its raw entries, leaving out the one called name. Replacements are added
    // after the removal, so a bad entry can take the place of a good one without a duplicate name.
    const auto without = [&](const QString& name, const QList<ZipEntry>& replacements = {}) {
        QList<ZipEntry> entries{{u"META-INF/container.xml"_qs, epubContainer}, {u"OEBPS/content.opf"_qs, opf}};
        entries += content;
        entries.removeIf([&](const ZipEntry& entry) { return entry.name == name; });
        return makeZip(entries + replacements);
    };
    // A spine whose sole reference names an unknown id counts as having no reading order.
    // Encryption raises here because the encrypted entry is the spine's own content document.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {without(u"META-INF/container.xml"_qs), u"Fichier manquant dans l’EPUB : META-INF/container.xml"_qs},
        {without(u"OEBPS/content.opf"_qs), u"Fichier manquant dans l’EPUB : OEBPS/content.opf"_qs},
        {without(u"META-INF/container.xml"_qs, {{u"META-INF/container.xml"_qs, "<container><rootfiles>"}}),
         u"XML EPUB invalide : "_qs},
        {without(u"META-INF/container.xml"_qs, {{u"META-INF/container.xml"_qs, "<container><rootfile/></container>"}}),
         u"EPUB sans fichier de description"_qs},
        {epubBytes(package({{"c", "c.xhtml", false}}, ""), content), u"EPUB sans ordre de lecture"_qs},
        {epubBytes(package({}, "", R"(<itemref idref="x"/>)"), content), u"EPUB sans ordre de lecture"_qs},
        {QByteArray("%PDF-1.4"), u"Archive EPUB illisible : "_qs},
        {without(u""_qs, {{u"META-INF/encryption.xml"_qs,
                           R"(<encryption xmlns:enc="http://www.w3.org/2001/04/xmlenc#"><enc:EncryptedData>)"
                           R"(<enc:CipherData><enc:CipherReference URI="OEBPS/c.xhtml"/></enc:CipherData>)"
                           R"(</enc:EncryptedData></encryption>)"}}),
         u"Contenu chiffré dans l’EPUB : OEBPS/c.xhtml"_qs},
    };
    for (const auto& [bytes, expected] : cases) {
        const QString message = extractionError(DocumentFormat::epub, bytes);
        EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
    }
}

TEST(Epub, EncryptedResourcesOutsideTheSpineAndBlankBooksAreNoError)
{
    const QByteArray fonts = R"(<encryption><EncryptedData><CipherData><CipherReference URI="OEBPS/Fonts/a%20b.otf"/>)"
                             R"(</CipherData></EncryptedData></encryption>)";
    const ExtractionResult result =
        readEpub(package({{"c", "c.xhtml"}}, ""),
                 {{u"OEBPS/c.xhtml"_qs, xhtml("<p>Texte</p>")}, {u"META-INF/encryption.xml"_qs, fonts}});
    EXPECT_EQ(result.text, u"Texte"_qs);
    EXPECT_TRUE(readEpub(package({{"c", "c.xhtml"}}, ""), {{u"OEBPS/c.xhtml"_qs, xhtml("<p> </p>")}}).text.isEmpty());
}
