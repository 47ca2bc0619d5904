#include "data/services/extractors/office_paragraphs.h"

#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"
#include "data/services/extractors/xml_part.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace lirafon {

namespace {

enum class Role { paragraph, text, tab, lineBreak, noBreakHyphen, fallback, properties, other };

// The roles of the markup's element names. Every element of the part is looked up, so names are
// first told apart by a key of their length and first bytes, with no byte-by-byte comparison
// for the many elements that have no role.
class Roles
{
public:
    explicit Roles(const ParagraphMarkup& markup)
    {
        add(markup.paragraph, Role::paragraph);
        add(markup.text, Role::text);
        add(markup.tab, Role::tab);
        add(markup.lineBreak, Role::lineBreak);
        add(markup.carriageReturn, Role::lineBreak);
        add(markup.noBreakHyphen, Role::noBreakHyphen);
        add(markup.runProperties, Role::properties);
        add("mc:Fallback", Role::fallback);
    }

    Role of(const char* name) const
    {
        size_t length = 0;
        while (name[length] != '\0')
            ++length;
        const quint64 key = keyOf(std::string_view(name, length));
        for (const Entry& entry : m_entries) {
            if (entry.key == key && Xml::nameIs(name, entry.name))
                return entry.role;
        }
        return Role::other;
    }

private:
    struct Entry
    {
        quint64 key;
        std::string_view name;
        Role role;
    };

    // The first seven bytes and the length (up to 255).
    static quint64 keyOf(std::string_view name)
    {
        quint64 key = quint64(std::min<size_t>(name.size(), 255)) << 56;
        for (size_t i = 0; i < std::min<size_t>(name.size(), 7); ++i)
            key |= quint64(static_cast<unsigned char>(name[i])) << (8 * i);
        return key;
    }

    // An empty name stands for an element the vocabulary does not have.
    void add(std::string_view name, Role role)
    {
        if (!name.empty())
            m_entries.push_back({keyOf(name), name, role});
    }

    std::vector<Entry> m_entries; // in the order they are tried
};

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
    std::vector<Role> entered;      // the roles of the elements entered and not yet left
    qint64 buffered = 0;
    std::string piece;
    const Roles roles(markup);

    const auto count = [&](qint64 bytes) {
        buffered += bytes;
        if (buffered > ExtractionLimits::maxTextBytes)
            throw ExtractionException(u"Texte extrait trop volumineux"_qs);
    };
    const auto addToOpen = [&](size_t paragraphs, std::string_view text) {
        for (size_t i = 0; i < paragraphs; ++i)
            pending[open[i]].text += text;
        count(qint64(text.size() * paragraphs));
    };

    Xml::walk(
        root,
        [&](pugi::xml_node node) {
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                if (textScopes.empty())
                    return false;
                if (textScopes.back() == 1) {
                    // The usual case, no text box: the text goes straight to its paragraph.
                    std::string& text = pending[open[0]].text;
                    const size_t before = text.size();
                    Xml::appendText(text, node);
                    count(qint64(text.size() - before));
                } else {
                    piece.clear();
                    Xml::appendText(piece, node);
                    addToOpen(textScopes.back(), piece);
                }
                return false;
            }
            if (type != pugi::node_element)
                return false;
            const Role role = roles.of(node.name());
            switch (role) {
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
                if (node.parent().child("mc:Choice"))
                    return false;
                break;
            case Role::properties:
                return false;
            case Role::other:
                break;
            }
            entered.push_back(role);
            return true;
        },
        [&](pugi::xml_node) {
            const Role role = entered.back();
            entered.pop_back();
            if (role == Role::text) {
                textScopes.pop_back();
            } else if (role == Role::paragraph) {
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
