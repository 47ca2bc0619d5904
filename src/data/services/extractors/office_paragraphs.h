#pragma once

#include <QString>
#include <functional>
#include <pugixml.hpp>

namespace lirafon {

// The element names of one office vocabulary's paragraphs (qualified names, as written).
struct ParagraphMarkup
{
    const char* paragraph;
    const char* text;
    const char* tab;        // adds a tab; null when the vocabulary has none
    const char* lineBreak;  // adds a line feed
    const char* carriageReturn; // adds a line feed too; null when the vocabulary has none
};

// Calls `paragraph` with every paragraph element of the part, in document order, and its text
// trimmed: the text of the text elements below it, with tabs and line feeds for the break
// elements. A paragraph inside another (a text box) gives its text to both. The content of an
// mc:Fallback is passed over when an mc:Choice beside it already holds the same content.
// Raises XmlError for malformed text or nesting, and ExtractionException when the paragraphs
// outgrow ExtractionLimits::maxTextBytes.
void forEachParagraph(pugi::xml_node root, const ParagraphMarkup& markup,
                      const std::function<void(pugi::xml_node element, const QString& text)>& paragraph);

} // namespace lirafon
