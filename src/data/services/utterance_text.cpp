#include "data/services/utterance_text.h"

#include "core/utils/white_space.h"

#include <QStringView>
#include <algorithm>

namespace lirafon {

namespace {

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Joins two parts of one written word: apostrophes and hyphens.
bool isJoiner(char16_t c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-' || c == u'\u2010' || c == u'\u2011';
}

// One character for one, so that espeak's positions stay in step with the text.
QChar spokenForm(QChar c)
{
    // Other control characters upset espeak's word positions.
    if (c.unicode() < 0x20 && !WhiteSpace::isSpace(c))
        return u' ';
    // espeak breaks words at U+2010 and U+2011 as at a space ("ci‑dessus" as "ci dessus"); at
    // the ASCII hyphen it reads the compound as one.
    if (c == u'\u2010' || c == u'\u2011')
        return u'-';
    return c;
}

struct CodePoint
{
    char32_t value;
    qsizetype size;
};

CodePoint codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

CodePoint codePointBefore(QStringView text, qsizetype end)
{
    const QChar c = text.at(end - 1);
    if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return {QChar::surrogateToUcs4(text.at(end - 2), c), 2};
    return {c.unicode(), 1};
}

} // namespace

UtteranceText::UtteranceText(QString text) : m_text(std::move(text))
{
    QString sent;
    sent.reserve(m_text.size());
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c.isNull())
            continue;
        m_starts.append(i);
        sent.append(spokenForm(c));
        if (c.isHighSurrogate() && i + 1 < m_text.size() && m_text.at(i + 1).isLowSurrogate())
            sent.append(m_text.at(++i));
        m_ends.append(i + 1);
    }
    m_utf8 = sent.toUtf8();
}

qsizetype UtteranceText::wordEnd(qsizetype from) const
{
    const QStringView text(m_text);
    qsizetype end = from;
    while (end < text.size()) {
        const CodePoint c = codePointAt(text, end);
        if (isWordCharacter(c.value)) {
            end += c.size;
        } else if (isJoiner(char16_t(c.value)) && end + 1 < text.size() &&
                   isWordCharacter(codePointAt(text, end + 1).value)) {
            end += 1;
        } else {
            break;
        }
    }
    return end;
}

std::optional<UtteranceText::Span> UtteranceText::wordAt(int textPosition, int length) const
{
    const qsizetype count = m_starts.size();
    const qsizetype first = std::clamp<qsizetype>(qsizetype(textPosition) - 1, 0, count);
    const qsizetype last = std::clamp<qsizetype>(first + std::max(length, 0), first, count);
    const qsizetype start = first < count ? m_starts[first] : m_text.size();
    Span span{start, last > first ? m_ends[last - 1] : start};
    if (span.end == span.start)
        return span;
    if (WhiteSpace::isBlank(QStringView(m_text).sliced(span.start, span.end - span.start)))
        return std::nullopt;
    // Only a word cut short runs on; one that ends at punctuation or white space stays as it is.
    if (isWordCharacter(codePointBefore(m_text, span.end).value))
        span.end = wordEnd(span.end);
    return span;
}

} // namespace lirafon
