/*
 * Reads the main part of a Word archive and writes its paragraphs to a DocumentBuilder.
 * extractDocx() opens the zip, parses the XML and has forEachParagraph() hand over the text of
 * each paragraph; isHeading() finds the paragraph's style and isHeadingStyle() judges the name.
 * Malformed XML leaves as an ExtractionException.
 */
#include "data/engines/office/docx_extractor.h"

#include "core/utils/white_space.h"
#include "data/engines/office/office_paragraphs.h"
#include "data/engines/office/xml_part.h"
#include "data/engines/office/zip_archive.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"

namespace lirafon {

namespace {

constexpr ParagraphMarkup wordMarkup{"w:p", "w:t", "w:tab", "w:br", "w:cr", "w:noBreakHyphen", "w:rPr"};

// The first w:pStyle of the paragraph's properties decides.
bool isHeading(pugi::xml_node paragraph)
{
    for (pugi::xml_node properties : paragraph.children("w:pPr")) {
        for (pugi::xml_node style : properties.children("w:pStyle")) {
            const std::optional<QString> name = Xml::attribute(style, "w:val");
            return name && isHeadingStyle(*name);
        }
    }
    return false;
}

} // namespace

bool isHeadingStyle(QStringView style)
{
    // Spaces and hyphens are dropped and case is levelled, so "Titre-3" and "titre 3" both become
    // "titre3".
    QString name;
    for (QChar c : style) {
        if (!WhiteSpace::isSpace(c) && c != u'-')
            name.append(c);
    }
    name = name.toLower();
    // No prefix is the start of another, so the first that matches settles the answer.
    for (QStringView prefix : {u"heading", u"titre", u"title"}) {
        if (name.startsWith(prefix)) {
            // Only nothing or a single digit from 1 to 9 may follow: "heading10" leaves "10", two
            // characters, and is refused.
            const QStringView level = QStringView(name).sliced(prefix.size());
            return level.isEmpty() || (level.size() == 1 && level[0] >= u'1' && level[0] <= u'9');
        }
    }
    return false;
}

ExtractionResult extractDocx(const QByteArray& bytes)
{
    ZipArchive archive = openZip(bytes, u"DOCX"_qs);
    std::optional<QByteArray> document = archive.read(u"word/document.xml"_qs);
    if (!document)
        throw ExtractionException(u"Aucun document Word dans cette archive"_qs);
    DocumentBuilder builder;
    // Word's markup takes several bytes for every character of text it holds: half as many
    // units as bytes is room enough without regrowing.
    builder.reserve(document->size() / 2);
    try {
        // The part takes the bytes over, so their size had to be read before this.
        const XmlPart part(std::move(*document));
        forEachParagraph(part.document(), wordMarkup, [&](pugi::xml_node element, std::string_view text) {
            if (DocumentBuilder::isBlankUtf8(text))
                return;
            // A heading names the chapter and is then written as a paragraph too, so it stays in
            // the text.
            if (isHeading(element))
                builder.startChapter(fromUtf8(text));
            builder.writeUtf8Paragraph(text);
        });
    } catch (const XmlError& error) {
        throw ExtractionException(u"XML Word invalide : "_qs + error.message());
    }
    return builder.build();
}

} // namespace lirafon
