#pragma once

#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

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
    // Steps from node to node: the nodes below one that was not entered are never visited,
    // and a node is left where the walk climbs back from its last child.
    pugi::xml_node node = root.first_child();
    int level = 1; // the root's children are on level 1
    while (node) {
        if (level > ExtractionLimits::maxNestingDepth)
            throw XmlError(u"imbrication trop profonde"_qs);
        if (enter(node)) {
            if (const pugi::xml_node child = node.first_child()) {
                node = child;
                ++level;
                continue;
            }
            leave(node);
        }
        for (;;) {
            if (const pugi::xml_node next = node.next_sibling()) {
                node = next;
                break;
            }
            node = node.parent();
            if (--level == 0)
                return;
            leave(node);
        }
    }
}

template <typename Enter>
void walk(pugi::xml_node root, Enter&& enter)
{
    walk(root, std::forward<Enter>(enter), [](pugi::xml_node) {});
}

} // namespace Xml

} // namespace lirafon
