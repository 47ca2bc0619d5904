/*
 * Scans a text for sentence ends and answers steps to a neighbouring sentence by binary search.
 * The list is built by index; next and previous need it ascending, which the forward scan
 * guarantees.
 */
#include "features/player/sentence_starts.h"

#include "core/utils/white_space.h"

#include <algorithm>

namespace lirafon::SentenceStarts {

namespace {

bool isSentenceMark(char16_t c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

bool isClosing(char16_t c)
{
    return c == u'"' || c == u'»' || c == u'”' || c == u')';
}

// The end of the sentence end that starts at `i`, or `i` when none starts there.
qsizetype sentenceEndAt(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    if (text[i] == u'\n') {
        while (i < n && text[i] == u'\n')
            ++i;
        return i;
    }
    if (!isSentenceMark(text[i].unicode()))
        return i;
    qsizetype j = i + 1;
    if (j < n && isClosing(text[j].unicode()))
        ++j;
    // In 3.14 the dot is followed by a digit, so nothing ends there; nor does a mark at the very
    // end of the text.
    if (j >= n || !WhiteSpace::isRegexSpace(text[j].unicode()))
        return i;
    while (j < n && WhiteSpace::isRegexSpace(text[j].unicode()))
        ++j;
    return j;
}

} // namespace

QList<qint64> index(QStringView text)
{
    QList<qint64> starts{0};
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype end = sentenceEndAt(text, i);
        if (end == i) {
            ++i;
            continue;
        }
        // An end that reaches the end of the text opens no further sentence.
        if (end < n)
            starts.append(end);
        i = end;
    }
    return starts;
}

qint64 next(const QList<qint64>& starts, qint64 offset, qint64 length)
{
    const auto found = std::upper_bound(starts.cbegin(), starts.cend(), offset);
    return found != starts.cend() ? *found : std::max<qint64>(length - 1, 0);
}

// With starts 0 and 4, offset 5 searches from 4 and gives 0, while offset 6 searches from 5 and
// gives 4.
qint64 previous(const QList<qint64>& starts, qint64 offset)
{
    const auto found = std::lower_bound(starts.cbegin(), starts.cend(), offset - 1);
    return found != starts.cbegin() ? *std::prev(found) : 0;
}

} // namespace lirafon::SentenceStarts
