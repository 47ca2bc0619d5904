/*
 * Parses one XML part with pugixml and turns its text and attributes into strings. The constructor
 * decodes the bytes to UTF-8 when needed and parses them in place, leaving every reference
 * unresolved. The functions in Xml resolve references as the text is read: appendText and
 * attribute go through appendResolved, which hands each body to appendReference and raises
 * XmlError when it is refused. A bad reference therefore surfaces when its text is read, not when
 * the part is built.
 */
#include "data/engines/office/xml_part.h"

#include "data/services/extractors/decode_text.h"

#include <cstring>
#include <string_view>

namespace lirafon {

XmlPart::XmlPart(QByteArray bytes, Bytes kind)
    : m_buffer(kind == Bytes::utf8 ? std::move(bytes) : decodeToUtf8(std::move(bytes)))
{
    // Without parse_escapes, text and attributes keep their references for the readers below.
    constexpr unsigned int options =
        pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol | pugi::parse_ws_pcdata;
    // The non-const data() detaches a buffer still shared with the caller, so parsing in place
    // never writes into the caller's copy.
    const pugi::xml_parse_result result =
        m_document.load_buffer_inplace(m_buffer.data(), size_t(m_buffer.size()), options, pugi::encoding_utf8);
    // The offset reported counts bytes of the decoded UTF-8, which can differ from the position in
    // the original file.
    if (!result)
        throw XmlError(QString::fromUtf8(result.description()) + u" (octet "_qs + QString::number(result.offset) +
                       u')');
}

namespace Xml {

namespace {

// Zero, most control characters, surrogates, U+FFFE and U+FFFF are refused.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code point that isXmlChar accepted. For example, 0xE9 takes the two-byte branch and
// gives C3 A9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// A character reference's body ("#233", "#xE9"); none when it is not one of a valid character.
std::optional<char32_t> characterReference(std::string_view body)
{
    if (body.size() < 2 || body[0] != '#')
        return std::nullopt;
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    // Eight digits at most keep the value within 32 bits (FFFFFFFF at the largest), so the loop
    // cannot wrap round to a valid character.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    char32_t value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + char32_t(digit);
    }
    return isXmlChar(value) ? std::optional<char32_t>(value) : std::nullopt;
}

// Appends text whose references are still in it, resolving them; anything else after an
// ampersand is not XML.
void appendResolved(std::string& out, const char* text)
{
    for (;;) {
        // One scan finds the next ampersand or the end (strcspn takes several times as long).
        const char* amp = strchrnul(text, '&');
        out.append(text, size_t(amp - text));
        if (*amp == '\0')
            return;
        const char* semicolon = std::strchr(amp, ';');
        if (!semicolon)
            throw XmlError(u"« & » sans référence"_qs);
        const std::string_view body(amp + 1, size_t(semicolon - amp - 1));
        if (!appendReference(out, body))
            throw XmlError(u"entité non déclarée : &"_qs + QString::fromUtf8(body.data(), qsizetype(body.size())) +
                           u';');
        // Scanning resumes in the source, after the semicolon, so a resolved character is not read
        // again: "&amp;lt;" gives the text "&lt;".
        text = semicolon + 1;
    }
}

} // namespace

// Leaves `out` untouched when it returns false, so a caller may drop the reference and go on.
// Names are matched with case.
bool appendReference(std::string& out, std::string_view body)
{
    static constexpr std::pair<std::string_view, char> predefined[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [name, character] : predefined) {
        if (body == name) {
            out += character;
            return true;
        }
    }
    const std::optional<char32_t> code = characterReference(body);
    if (code)
        appendUtf8(out, *code);
    return code.has_value();
}

const char* localName(const char* qualifiedName)
{
    const char* colon = std::strchr(qualifiedName, ':');
    // Points into the argument, without a copy: "w:p" gives "p", while ":p" stays whole.
    return colon && colon != qualifiedName ? colon + 1 : qualifiedName;
}

void appendText(std::string& out, pugi::xml_node node)
{
    // Character data holds no references, so an ampersand in it is literal.
    if (node.type() == pugi::node_cdata)
        out.append(node.value());
    else
        appendResolved(out, node.value());
}

QString textOf(pugi::xml_node node)
{
    std::string text;
    walk(node, [&](pugi::xml_node child) {
        if (isText(child))
            appendText(text, child);
        return true;
    });
    return fromUtf8(text);
}

std::optional<QString> attribute(pugi::xml_node element, const char* name)
{
    const pugi::xml_attribute found = element.attribute(name);
    // Only a missing attribute gives none; an empty one gives an empty string.
    if (!found)
        return std::nullopt;
    std::string value;
    appendResolved(value, found.value());
    return fromUtf8(value);
}

} // namespace Xml

} // namespace lirafon
