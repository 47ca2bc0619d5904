#include "data/services/extractors/office_paragraphs.h"

#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"
#include "data/services/extractors/xml_part.h"

#include <string>
#include <string_view>
#include <vector>

namespace lirafon {

namespace {

enum class Role { paragraph, text, tab, lineBreak, noBreakHyphen, fallback, properties, other };

Role roleOf(pugi::xml_node element, const ParagraphMarkup& markup)
{
    const char* name = element.name();
    const auto is = [&](std::string_view candidate) { return !candidate.empty() && Xml::nameIs(name, candidate); };
    if (is(markup.paragraph))
        return Role::paragraph;
    if (is(markup.text))
        return Role::text;
    if (is(markup.tab))
        return Role::tab;
    if (is(markup.lineBreak) || is(markup.carriageReturn))
        return Role::lineBreak;
    if (is(markup.noBreakHyphen))
        return Role::noBreakHyphen;
    if (is(markup.runProperties))
        return Role::properties;
    return Xml::nameIs(name, "mc:Fallback") ? Role::fallback : Role::other;
}

} // namespace

void forEachParagraph(pugi::xml_node root, const ParagraphMarkup& markup,
                      const std::function<void(pugi::xml_node, std::string_view)>& paragraph)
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

    const auto addToOpen = [&](size_t paragraphs, std::string_view text) {
        for (size_t i = 0; i < paragraphs; ++i)
            pending[open[i]].text += text;
        buffered += qint64(text.size() * paragraphs);
        if (buffered > ExtractionLimits::maxTextBytes)
            throw ExtractionException(u"Texte extrait trop volumineux"_qs);
    };

    Xml::walk(
        root,
        [&](pugi::xml_node node) {
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                if (!textScopes.empty()) {
                    piece.clear();
                    Xml::appendText(piece, node);
                    addToOpen(textScopes.back(), piece);
                }
                return false;
            }
            if (type != pugi::node_element)
                return false;
            switch (roleOf(node, markup)) {
            case Role::paragraph:
                // A text box's text never runs into the words around it.
                addToOpen(open.size(), " ");
                pending.push_back(Pending{node, {}});
                open.push_back(pending.size() - 1);
                break;
            case Role::text:
                textScopes.push_back(open.size());
                break;
            case Role::tab:
                addToOpen(open.size(), "\t");
                break;
            case Role::lineBreak:
                addToOpen(open.size(), "\n");
                break;
            case Role::noBreakHyphen:
                addToOpen(open.size(), "\u2011");
                break;
            case Role::fallback:
                // The same content as the mc:Choice beside it, in an older form.
                return !node.parent().child("mc:Choice");
            case Role::properties:
                return false;
            case Role::other:
                break;
            }
            return true;
        },
        [&](pugi::xml_node node) {
            if (Xml::nameIs(node.name(), markup.text)) {
                textScopes.pop_back();
            } else if (Xml::nameIs(node.name(), markup.paragraph)) {
                open.pop_back();
                addToOpen(open.size(), " ");
                if (open.empty()) {
                    for (const Pending& done : pending)
                        paragraph(done.element, done.text);
                    pending.clear();
                    buffered = 0;
                }
            }
        });
}

} // namespace lirafon
