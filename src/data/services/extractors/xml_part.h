#pragma once

#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lirafon {

// An XML part that cannot be read: not well-formed, an entity that XML does not define, or
// nesting deeper than ExtractionLimits::maxNestingDepth. Each extractor decides what that means
// for its format; one that lets it pass refuses the file like any other extraction error.
class XmlError : public ExtractionException
{
public:
    using ExtractionException::ExtractionException;
};

// One parsed XML part. The bytes are decoded like decodeText (UTF-8 as it is, else
// Windows-1252 or UTF-16), and white-space-only text is kept so that the space between two
// runs survives. Entities are left to the readers below, which accept only XML's own five and
// character references: pugixml would otherwise pass an undeclared entity through as text.
class XmlPart
{
public:
    enum class Bytes { undecoded, utf8 };

    // Raises XmlError when the bytes are not well-formed. Handing the bytes over (std::move)
    // spares a copy: they are parsed in place. Bytes that decodeToUtf8 already gave need no
    // second decoding.
    explicit XmlPart(QByteArray bytes, Bytes kind = Bytes::undecoded);
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    pugi::xml_node document() const { return m_document; }
    pugi::xml_node documentElement() const { return m_document.document_element(); }

private:
    QByteArray m_buffer; // parsed in place: it lives as long as the document
    pugi::xml_document m_document;
};

namespace Xml {

inline bool isText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Whether a node's name is exactly this one: no strlen or library call, as walks compare
// every element's name.
inline bool nameIs(const char* name, std::string_view candidate)
{
    for (char c : candidate) {
        if (*name++ != c)
            return false;
    }
    return *name == '\0';
}

inline bool isElement(pugi::xml_node node, std::string_view qualifiedName)
{
    return node.type() == pugi::node_element && nameIs(node.name(), qualifiedName);
}

// The name after the first colon, when the colon is not the first character.
const char* localName(const char* qualifiedName);

// Appends the character of a reference that XML defines, given its body ("amp", "#233",
// "#xE9"); false for any other.
bool appendReference(std::string& out, std::string_view body);
// Appends the text of a text or character-data node as UTF-8, its references resolved.
void appendText(std::string& out, pugi::xml_node node);
// The text of every text and character-data node below the node, in document order.
QString textOf(pugi::xml_node node);
// The attribute's value with its references resolved, none when the element lacks it.
std::optional<QString> attribute(pugi::xml_node element, const char* name);

// Visits every node below `root` in document order, without recursion. `enter(node)` returns
// whether to go below the node; `leave(node)` follows the children of every node entered.
// Raises XmlError past ExtractionLimits::maxNestingDepth levels.
template <typename Enter, typename Leave>
void walk(pugi::xml_node root, Enter&& enter, Leave&& leave)
{
    // pugixml's own traversal steps from node to node inside the library, where a walk through
    // its accessors would make several calls a step; the nodes below one that was not entered
    // are passed over here, and leaving follows from the depth.
    class Walker final : public pugi::xml_tree_walker
    {
    public:
        Walker(Enter& enter, Leave& leave) : m_enter(enter), m_leave(leave) {}

        bool for_each(pugi::xml_node& node) override
        {
            const int level = depth() + 1; // the root's children are on level 1
            if (m_passBelow > 0) {
                if (level > m_passBelow)
                    return true;
                m_passBelow = 0;
            }
            leaveFrom(level);
            if (level > ExtractionLimits::maxNestingDepth)
                throw XmlError(u"imbrication trop profonde"_qs);
            if (m_enter(node))
                m_entered.push_back({node, level});
            else
                m_passBelow = level;
            return true;
        }

        // Leaves the entered nodes on this level and below, the deepest first.
        void leaveFrom(int level)
        {
            while (!m_entered.empty() && m_entered.back().level >= level) {
                const pugi::xml_node node = m_entered.back().node;
                m_entered.pop_back();
                m_leave(node);
            }
        }

    private:
        struct Entered
        {
            pugi::xml_node node;
            int level;
        };
        Enter& m_enter;
        Leave& m_leave;
        std::vector<Entered> m_entered;
        int m_passBelow = 0; // the level of a node not entered while its children go by
    };

    Walker walker(enter, leave);
    root.traverse(walker);
    walker.leaveFrom(1);
}

template <typename Enter>
void walk(pugi::xml_node root, Enter&& enter)
{
    walk(root, std::forward<Enter>(enter), [](pugi::xml_node) {});
}

} // namespace Xml

} // namespace lirafon
