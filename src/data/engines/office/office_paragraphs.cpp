#include "data/engines/office/office_paragraphs.h"

#include "data/engines/office/xml_part.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace lirafon {

namespace {

enum class Role { paragraph, text, tab, lineBreak, noBreakHyphen, fallback, properties, other };

// The roles of the markup's element names. Every element of the part is looked up, so names are
// first told apart by their length: the many elements whose length no role's name has are
// passed with no comparison.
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
        // Names are short: counted here, as a call to strlen costs more than the count.
        size_t length = 0;
        while (length < 64 && name[length] != '\0')
            ++length;
        // Most elements have no role, and most of those a length no role's name has.
        if (length == 64 || !((m_lengths >> length) & 1))
            return Role::other;
        // Names of one vocabulary share their first bytes ("w:"): the last one tells them apart.
        for (const Entry& entry : m_entries) {
            if (entry.name.size() == length && entry.name.back() == name[length - 1] && Xml::nameIs(name, entry.name))
                return entry.role;
        }
        return Role::other;
    }

private:
    struct Entry
    {
        std::string_view name;
        Role role;
    };

    // An empty name stands for an element the vocabulary does not have.
    void add(std::string_view name, Role role)
    {
        if (name.empty())
            return;
        m_entries.push_back({name, role});
        if (name.size() < 64)
            m_lengths |= quint64(1) << name.size();
    }

    quint64 m_lengths = 0;        // bit n is set when a role's name has n bytes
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
    // Only the first `pendingCount` are pending: the others keep their buffers for the next
    // paragraphs, which then seldom allocate.
    std::vector<Pending> pending;
    size_t pendingCount = 0;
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
                if (pendingCount == pending.size())
                    pending.emplace_back();
                pending[pendingCount].element = node;
                pending[pendingCount].text.clear();
                open.push_back(pendingCount++);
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
                    for (size_t i = 0; i < pendingCount; ++i)
                        paragraph(pending[i].element, pending[i].text);
                    pendingCount = 0;
                    buffered = 0;
                }
            }
        });
}

} // namespace lirafon
