/*
 * Splits Markdown into lines and gives each to the first test that fits, in an order that matters
 * because several patterns can fit one line. Plain lines gather in one buffer, joined by spaces;
 * fences, headings, blank lines, rules and table rows write it out before anything of their own,
 * so the builder gets text in document order. Inline markup is stripped from everything but code.
 */
#include "data/services/extractors/markdown_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/markdown_emphasis.h"

#include <QRegularExpression>
#include <QStringList>

namespace lirafon {

namespace {

// The patterns follow ECMAScript: "\s" is spelt with the project's class and "."
// excludes every line terminator, which PCRE's dot does not.
QRegularExpression ecmaPattern(const char16_t* pattern)
{
    QString text = QString::fromUtf16(pattern);
    text.replace(u"%1"_qs, QString::fromUtf16(WhiteSpace::regexSpaceClass));
    text.replace(u"%2"_qs, u"[^\\n\\r\\x{2028}\\x{2029}]"_qs);
    return QRegularExpression(text);
}

// %1 is "\s" and %2 ".". Emphasis is matched by hand (markdown_emphasis.h).
struct MarkdownPatterns
{
    QRegularExpression fence = ecmaPattern(u"^%1*(```|~~~)");
    QRegularExpression heading = ecmaPattern(u"^%1{0,3}(#{1,6})%1+(%2*)$");
    // The back-reference wants the same mark at least three times: "- - -" fits, "-*-" does not.
    QRegularExpression rule = ecmaPattern(u"^%1{0,3}([-*_])(%1*\\1){2,}%1*$");
    QRegularExpression tableDivider = ecmaPattern(u"^%1*\\|(?:%1|[:|\\-])+\\|%1*$");
    QRegularExpression tableRow = ecmaPattern(u"^%1*\\|(%2+)\\|%1*$");
    QRegularExpression quote = ecmaPattern(u"^%1{0,3}>%1?");
    QRegularExpression bullet = ecmaPattern(u"^%1{0,6}[-*+]%1+");
    QRegularExpression image = ecmaPattern(u"!\\[([^\\]]*)\\]\\([^)]*\\)");
    QRegularExpression link = ecmaPattern(u"\\[([^\\]]+)\\]\\([^)]*\\)");
    QRegularExpression inlineCode = ecmaPattern(u"`([^`]+)`");

    // Images, then links, then emphasis, then inline code, each in one pass.
    QString stripInline(QString text) const
    {
        // Images go first, as the link pattern also fits the "[alt](src)" inside one and would
        // leave its "!" behind. "[![logo](a)](b)" becomes "[logo](b)", then "logo".
        text.replace(image, u"\\1"_qs);
        text.replace(link, u"\\1"_qs);
        text = withoutEmphasis(text);
        text.replace(inlineCode, u"\\1"_qs);
        return text;
    }
};

// Removes what the anchored pattern matches at the start of the text, once.
QStringView withoutPrefix(QStringView text, const QRegularExpression& pattern)
{
    const QRegularExpressionMatch match = pattern.match(text);
    // Cutting by length alone relies on the match starting at position 0.
    return match.hasMatch() ? text.sliced(match.capturedLength()) : text;
}

} // namespace

ExtractionResult extractMarkdown(QStringView text)
{
    const MarkdownPatterns md;
    DocumentBuilder builder;
    QString pending;
    bool inCode = false;
    std::optional<QString> title;

    const auto writePending = [&] {
        builder.writeParagraph(pending);
        pending.clear();
    };

    // A start equal to the size still gives one empty line, after a final line feed or in an empty
    // text.
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool lastLine = end < 0;
        if (lastLine)
            end = text.size();
        // Carriage return plus line feed is a line feed; a lone carriage return stays.
        QStringView line = text.sliced(start, end - start);
        if (!lastLine && line.endsWith(u'\r'))
            line.chop(1);
        start = end + 1;

        // Tested inside code too: either fence closes a block, whichever opened it, and an
        // unclosed block runs to the end.
        if (md.fence.match(line).hasMatch()) {
            writePending();
            inCode = !inCode;
            continue;
        }
        if (inCode) {
            builder.writeParagraph(line);
            continue;
        }
        if (const QRegularExpressionMatch heading = md.heading.match(line); heading.hasMatch()) {
            writePending();
            const QString headingText = md.stripInline(heading.captured(2));
            if (heading.capturedView(1).size() == 1 && !title)
                title = headingText;
            builder.startChapter(headingText);
            builder.writeParagraph(headingText);
            continue;
        }
        // Rules are tested before bullets are removed, as "* * *" also starts like a bullet.
        if (WhiteSpace::isBlank(line) || md.rule.match(line).hasMatch()) {
            writePending();
            continue;
        }
        // Must precede the row test, whose pattern also fits "|---|---|" and would write it as a
        // paragraph.
        if (md.tableDivider.match(line).hasMatch())
            continue;
        if (const QRegularExpressionMatch row = md.tableRow.match(line); row.hasMatch()) {
            QStringList cells;
            for (QStringView cell : row.capturedView(1).split(u'|')) {
                // Empty cells are dropped: "| a | | b |" gives "a, b".
                cell = WhiteSpace::trimmedView(cell);
                if (!cell.isEmpty())
                    cells.append(cell.toString());
            }
            writePending();
            builder.writeParagraph(md.stripInline(cells.join(u", ")));
            continue;
        }
        // One quote mark goes, then one bullet: "> - item" leaves "item", ">> a" leaves "> a".
        const QStringView rest = withoutPrefix(withoutPrefix(line, md.quote), md.bullet);
        if (!pending.isEmpty())
            pending.append(u' ');
        pending.append(md.stripInline(WhiteSpace::trimmed(rest)));
    }
    // The last paragraph may have no blank line after it.
    writePending();
    return builder.build(title);
}

} // namespace lirafon
