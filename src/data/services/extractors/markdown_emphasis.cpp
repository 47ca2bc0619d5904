#include "data/services/extractors/markdown_emphasis.h"

#include "core/utils/white_space.h"

#include <algorithm>
#include <array>

namespace lirafon {

namespace {

bool isMark(QChar c)
{
    return c == u'*' || c == u'_';
}

bool isLineTerminator(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

// Finds, for openings met from left to right, the first place at or after a given position where
// a closing delimiter may stand. Queries never go backwards, so every place is looked at once.
class ClosingSearch
{
public:
    ClosingSearch(QStringView text, QChar mark, qsizetype length) : m_text(text), m_mark(mark), m_length(length) {}

    // The first closing at or after `from`, which is at least 1; text.size() or more when none.
    qsizetype from(qsizetype from)
    {
        if (m_found >= from)
            return m_found;
        m_found = from;
        while (m_found < m_text.size() && !closesAt(m_found))
            ++m_found;
        return m_found;
    }

private:
    // The delimiter stands there, right after a character that is not white space.
    bool closesAt(qsizetype at) const
    {
        if (at + m_length > m_text.size() || WhiteSpace::isRegexSpace(m_text[at - 1].unicode()))
            return false;
        for (qsizetype i = at; i < at + m_length; ++i) {
            if (m_text[i] != m_mark)
                return false;
        }
        return true;
    }

    QStringView m_text;
    QChar m_mark;
    qsizetype m_length;
    qsizetype m_found = -1;
};

} // namespace

QString withoutEmphasis(QStringView text)
{
    const qsizetype n = text.size();
    if (std::none_of(text.begin(), text.end(), isMark))
        return text.toString();

    // One search per delimiter: "*", "**", "***", "_", "__", "___".
    std::array<ClosingSearch, 6> closings{ClosingSearch(text, u'*', 1), ClosingSearch(text, u'*', 2),
                                          ClosingSearch(text, u'*', 3), ClosingSearch(text, u'_', 1),
                                          ClosingSearch(text, u'_', 2), ClosingSearch(text, u'_', 3)};
    qsizetype terminator = -1; // the first line terminator at or after the last opening tried
    const auto lineEndFrom = [&](qsizetype from) {
        if (terminator < from) {
            terminator = from;
            while (terminator < n && !isLineTerminator(text[terminator]))
                ++terminator;
        }
        return terminator;
    };

    QString out;
    out.reserve(n);
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar mark = text[i];
        if (!isMark(mark)) {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (run < 3 && i + run < n && text[i + run] == mark)
            ++run;
        // The longest delimiter first, as the greedy {1,3} tries them; the inner text is the
        // shortest one that ends before the line does.
        bool matched = false;
        for (qsizetype length = run; length >= 1 && !matched; --length) {
            const qsizetype inner = i + length;
            if (inner >= n || WhiteSpace::isRegexSpace(text[inner].unicode()))
                continue;
            ClosingSearch& search = closings[(mark == u'*' ? 0 : 3) + length - 1];
            const qsizetype closing = search.from(inner + 1);
            if (closing >= n || closing >= lineEndFrom(i))
                continue;
            out.append(text.sliced(copied, i - copied));
            out.append(text.sliced(inner, closing - inner));
            i = closing + length;
            copied = i;
            matched = true;
        }
        if (!matched)
            ++i;
    }
    out.append(text.sliced(copied));
    return out;
}

} // namespace lirafon
