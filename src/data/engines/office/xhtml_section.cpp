#include "data/engines/office/xhtml_section.h"

#include "core/utils/white_space.h"
#include "data/engines/office/xml_part.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/document_builder.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace lirafon {

namespace {

// HTML names that XML does not define, replaced before parsing.
constexpr std::pair<std::string_view, std::string_view> htmlEntities[] = {
    {"&nbsp;", "\u00A0"}, {"&laquo;", "«"},  {"&raquo;", "»"},  {"&rsquo;", "’"},  {"&lsquo;", "‘"},
    {"&ldquo;", "“"},     {"&rdquo;", "”"},  {"&mdash;", "—"},  {"&ndash;", "–"},  {"&hellip;", "…"},
    {"&eacute;", "é"},    {"&egrave;", "è"}, {"&agrave;", "à"}, {"&ccedil;", "ç"}, {"&ecirc;", "ê"},
    {"&ocirc;", "ô"},     {"&ugrave;", "ù"}, {"&icirc;", "î"},  {"&acirc;", "â"},  {"&euml;", "ë"},
    {"&iuml;", "ï"},      {"&ouml;", "ö"},   {"&uuml;", "ü"},   {"&deg;", "°"},    {"&oelig;", "œ"}};

// The longest of them, "&hellip;".
constexpr size_t maxEntityLength = 8;

QByteArray replaceHtmlEntities(QByteArray utf8)
{
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype amp = utf8.indexOf('&'); amp >= 0; amp = utf8.indexOf('&', amp + 1)) {
        // Each name ends at the first semicolon, close by: any other ampersand is passed at once.
        const std::string_view rest(utf8.constData() + amp, std::min(size_t(utf8.size() - amp), maxEntityLength));
        const size_t semicolon = rest.find(';');
        if (semicolon == std::string_view::npos)
            continue;
        const std::string_view name = rest.substr(0, semicolon + 1);
        for (const auto& [entity, character] : htmlEntities) {
            if (name == entity) {
                out.append(utf8.constData() + copied, amp - copied);
                out.append(character.data(), qsizetype(character.size()));
                copied = amp + qsizetype(entity.size());
                break;
            }
        }
    }
    if (copied == 0)
        return utf8;
    out.append(utf8.constData() + copied, utf8.size() - copied);
    return out;
}

enum class Kind { skipped, lineBreak, block, heading, inline_ };

// An ASCII name compared without case with a lower-case one.
bool equalsLower(std::string_view name, std::string_view lower)
{
    if (name.size() != lower.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

// Elements are judged by their local name in lower case.
Kind kindOf(const char* qualifiedName)
{
    static constexpr std::string_view skipped[] = {"script", "style", "head", "nav"};
    static constexpr std::string_view blocks[] = {"p",       "div",     "li",         "blockquote", "tr", "td", "th",
                                                  "section", "article", "figcaption", "pre",        "dd", "dt"};
    const std::string_view name = Xml::localName(qualifiedName);
    if (name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6')
        return Kind::heading;
    if (equalsLower(name, "br"))
        return Kind::lineBreak;
    const auto matches = [&](std::string_view candidate) { return equalsLower(name, candidate); };
    if (std::any_of(std::begin(skipped), std::end(skipped), matches))
        return Kind::skipped;
    if (std::any_of(std::begin(blocks), std::end(blocks), matches))
        return Kind::block;
    return Kind::inline_;
}

class SectionReader
{
public:
    // The text is never longer than the markup it comes from (every reference is longer than
    // its character), so room for that many bytes is taken once.
    explicit SectionReader(qsizetype markupBytes) { m_section.text.reserve(size_t(markupBytes)); }

    XhtmlSection read(const XmlPart& part)
    {
        Xml::walk(
            part.documentElement(),
            [&](pugi::xml_node node) {
                const pugi::xml_node_type type = node.type();
                if (type == pugi::node_pcdata || type == pugi::node_cdata)
                    Xml::appendText(m_section.text, node);
                if (type != pugi::node_element)
                    return false;
                const Kind kind = kindOf(node.name());
                if (kind == Kind::lineBreak || kind == Kind::block || kind == Kind::heading)
                    flush();
                if (kind == Kind::skipped)
                    return false;
                m_open.push_back(kind);
                return true;
            },
            [&](pugi::xml_node) {
                const Kind kind = m_open.back(); // only entered elements are left
                m_open.pop_back();
                if (kind != Kind::block && kind != Kind::heading)
                    return;
                flush();
                if (kind == Kind::heading && !m_section.title && m_section.paragraphCount() > 0)
                    m_section.title =
                        DocumentBuilder::collapseSpaces(fromUtf8(m_section.paragraph(m_section.paragraphCount() - 1)));
            });
        flush();
        if (!m_section.title)
            m_section.title = headTitle(part);
        return std::move(m_section);
    }

private:
    // Paragraphs stay UTF-8: the builder decodes and collapses them in one pass.
    // The text read since the last paragraph ends one, unless it is blank.
    void flush()
    {
        std::string& text = m_section.text;
        const size_t start = m_section.ends.isEmpty() ? 0 : m_section.ends.last();
        if (DocumentBuilder::isBlankUtf8(std::string_view(text).substr(start)))
            text.resize(start);
        else
            m_section.ends.append(text.size());
    }

    static std::optional<QString> headTitle(const XmlPart& part)
    {
        std::optional<QString> title;
        Xml::walk(part.document(), [&](pugi::xml_node node) {
            if (title || node.type() != pugi::node_element)
                return false;
            if (Xml::isElement(node, "title")) {
                QString text = DocumentBuilder::collapseSpaces(Xml::textOf(node));
                if (!text.isEmpty())
                    title = std::move(text);
            }
            return true;
        });
        return title;
    }

    std::vector<Kind> m_open; // the kinds of the elements entered and not yet left
    XhtmlSection m_section;
};

// The longest name between "&" and ";" read as a reference.
constexpr qsizetype maxReferenceLength = 32;

// References in markup read as plain text: those XML defines become their characters, other
// names are dropped, and an ampersand that starts no reference stays.
QString resolveReferences(QStringView text)
{
    QString out;
    qsizetype i = 0;
    for (qsizetype amp = text.indexOf(u'&'); amp >= 0; amp = text.indexOf(u'&', i)) {
        out.append(text.sliced(i, amp - i));
        // The semicolon is only looked for as far as a reference can reach, so that a text of
        // bare ampersands is read in one pass.
        const QStringView reach = text.sliced(amp + 1, std::min(maxReferenceLength + 1, text.size() - amp - 1));
        const qsizetype semicolon = reach.indexOf(u';');
        const QStringView body = semicolon < 0 ? QStringView() : reach.first(semicolon);
        const bool reference = !body.isEmpty() && std::all_of(body.begin(), body.end(), [](QChar c) {
            return c.isLetterOrNumber() || c == u'#';
        });
        if (!reference) {
            out.append(u'&');
            i = amp + 1;
            continue;
        }
        std::string resolved;
        if (Xml::appendReference(resolved, body.toUtf8().toStdString()))
            out.append(fromUtf8(resolved));
        i = amp + 1 + semicolon + 1;
    }
    out.append(text.sliced(i));
    return out;
}

struct Tag
{
    QStringView name;
    bool closing = false;
    bool selfClosing = false;

    bool is(QStringView other) const { return name.compare(other, Qt::CaseInsensitive) == 0; }
};

// The tag between "<" and ">".
Tag parseTag(QStringView inside)
{
    Tag tag;
    tag.closing = inside.startsWith(u'/');
    tag.selfClosing = inside.endsWith(u'/');
    const QStringView rest = inside.sliced(tag.closing ? 1 : 0);
    qsizetype end = 0;
    while (end < rest.size() && !WhiteSpace::isSpace(rest[end]) && rest[end] != u'/')
        ++end;
    tag.name = rest.first(end);
    return tag;
}

bool isSkippedElement(const Tag& tag)
{
    return tag.is(u"script") || tag.is(u"style") || tag.is(u"head") || tag.is(u"nav");
}

// Where the content of a skipped element whose start tag ends before `from` stops: after its
// matching end tag (script and style hold no elements, head and nav may nest), where the body
// starts for an unclosed head, or at the end of the text.
qsizetype endOfSkipped(QStringView text, qsizetype from, QStringView name)
{
    const bool head = name.compare(u"head", Qt::CaseInsensitive) == 0;
    const bool nests = head || name.compare(u"nav", Qt::CaseInsensitive) == 0;
    int depth = 1;
    qsizetype at = from;
    while (depth > 0) {
        const qsizetype open = text.indexOf(u'<', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
        if (close < 0)
            return text.size();
        const Tag tag = parseTag(text.sliced(open + 1, close - open - 1));
        if (head && !tag.closing && tag.is(u"body"))
            return open;
        if (tag.is(name) && tag.closing)
            --depth;
        else if (tag.is(name) && nests && !tag.selfClosing)
            ++depth;
        at = close + 1;
    }
    return at;
}

// Markup that is not XML, without a title: every tag ends a paragraph; comments, unfinished tags, and script,
// style, head and nav elements with their content are removed.
XhtmlSection plainMarkupSection(QStringView text)
{
    QString flat;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0) {
            flat.append(text.sliced(i));
            break;
        }
        flat.append(text.sliced(i, open - i));
        flat.append(u'\n');
        if (text.sliced(open).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", open + 4);
            i = end < 0 ? text.size() : end + 3;
            continue;
        }
        const qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        i = close + 1;
        const Tag tag = parseTag(text.sliced(open + 1, close - open - 1));
        if (!tag.closing && !tag.selfClosing && isSkippedElement(tag))
            i = endOfSkipped(text, i, tag.name);
    }
    XhtmlSection section;
    for (QStringView piece : QStringView(flat).split(u'\n')) {
        if (WhiteSpace::isBlank(piece))
            continue;
        const QString paragraph = DocumentBuilder::collapseSpaces(resolveReferences(piece));
        if (!paragraph.isEmpty()) {
            section.text += paragraph.toStdString();
            section.ends.append(section.text.size());
        }
    }
    return section;
}

} // namespace

XhtmlSection readXhtml(const std::function<QByteArray()>& read)
{
    try {
        QByteArray bytes = replaceHtmlEntities(decodeToUtf8(read()));
        const qsizetype size = bytes.size();
        const XmlPart part(std::move(bytes), XmlPart::Bytes::utf8);
        return SectionReader(size).read(part);
    } catch (const XmlError&) {
        const QByteArray text = replaceHtmlEntities(decodeToUtf8(read()));
        return plainMarkupSection(fromUtf8(std::string_view(text.constData(), size_t(text.size()))));
    }
}

} // namespace lirafon
