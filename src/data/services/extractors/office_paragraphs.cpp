#include "data/services/extractors/office_paragraphs.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"
#include "data/services/extractors/xml_part.h"

#include <string>
#include <vector>

namespace lirafon {

namespace {

bool named(pugi::xml_node node, const char* name)
{
    return name && std::strcmp(node.name(), name) == 0;
}

bool isAnsweredFallback(pugi::xml_node element)
{
    return named(element, "mc:Fallback") && element.parent().child("mc:Choice");
}

} // namespace

void forEachParagraph(pugi::xml_node root, const ParagraphMarkup& markup,
                      const std::function<void(pugi::xml_node, const QString&)>& paragraph)
{
    // Paragraphs are handed on in the order they start, once none is open: an outer paragraph
    // goes before the paragraphs inside it, whose text it also holds. Text goes to every open
    // paragraph that holds its text element, so each node is visited once however deep the
    // paragraphs nest.
    struct Pending
    {
        pugi::xml_node element;
        std::string text;
    };
    std::vector<Pending> pending;
    std::vector<size_t> open;       // positions in `pending` of the open paragraphs
    std::vector<size_t> textScopes; // for each open text element: the paragraphs open around it
    qint64 buffered = 0;
    std::string piece;

    const auto addToOpen = [&](size_t paragraphs, const std::string& text) {
        for (size_t i = 0; i < paragraphs; ++i)
            pending[open[i]].text += text;
        buffered += qint64(text.size() * paragraphs);
        if (buffered > ExtractionLimits::maxTextBytes)
            throw ExtractionException(u"Texte extrait trop volumineux"_qs);
    };

    Xml::walk(
        root,
        [&](pugi::xml_node node) {
            if (Xml::isText(node)) {
                if (!textScopes.empty()) {
                    piece.clear();
                    Xml::appendText(piece, node);
                    addToOpen(textScopes.back(), piece);
                }
                return false;
            }
            if (node.type() != pugi::node_element || isAnsweredFallback(node))
                return false;
            if (named(node, markup.paragraph)) {
                pending.push_back(Pending{node, {}});
                open.push_back(pending.size() - 1);
            } else if (named(node, markup.text)) {
                textScopes.push_back(open.size());
            } else if (named(node, markup.tab)) {
                addToOpen(open.size(), "\t");
            } else if (named(node, markup.lineBreak) || named(node, markup.carriageReturn)) {
                addToOpen(open.size(), "\n");
            }
            return true;
        },
        [&](pugi::xml_node node) {
            if (named(node, markup.text)) {
                textScopes.pop_back();
            } else if (named(node, markup.paragraph)) {
                open.pop_back();
                if (open.empty()) {
                    for (const Pending& done : pending)
                        paragraph(done.element, WhiteSpace::trimmed(fromUtf8(done.text)));
                    pending.clear();
                    buffered = 0;
                }
            }
        });
}

} // namespace lirafon
