#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string_view>

namespace lirafon {

// The element names of one office vocabulary's paragraphs (qualified names, as written).
struct ParagraphMarkup
{
    std::string_view paragraph;
    std::string_view text;
    std::string_view tab;            // adds a tab; empty when the vocabulary has none
    std::string_view lineBreak;      // adds a line feed
    std::string_view carriageReturn; // adds a line feed too; empty when the vocabulary has none
    std::string_view noBreakHyphen;  // adds U+2011; empty when the vocabulary has none
    std::string_view runProperties;  // holds formatting only: passed over without a look inside
};

// Calls `paragraph` with every paragraph element of the part, in document order, and its text
// as UTF-8: the text of the text elements below it, with tabs, line feeds and non-breaking
// hyphens for their elements. A paragraph inside another (a text box) gives its text to both,
// set apart from the outer paragraph's own text by a space on either side. The content of an
// mc:Fallback is passed over when an mc:Choice beside it already holds the same content, and
// run properties, which hold no text, are not looked into.
// Raises XmlError for malformed text or nesting, and ExtractionException when the paragraphs
// outgrow ExtractionLimits::maxTextBytes.
void forEachParagraph(pugi::xml_node root, const ParagraphMarkup& markup,
                      const std::function<void(pugi::xml_node element, std::string_view utf8)>& paragraph);

} // namespace lirafon
