#include "core/utils/text_edits.h"

#include "core/utils/white_space.h"

#include <algorithm>

namespace lirafon::TextEdits {

namespace {

bool isBlankOrTab(QChar c) noexcept
{
    return c == u' ' || c == u'\t';
}

bool takesNoSpaceBefore(QChar c) noexcept
{
    return c == u',' || c == u'.' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u'…' || c == u'»' ||
           c == u')';
}

QList<TextRange> mergedRanges(const QList<TextRange>& ranges, qint64 length)
{
    QList<TextRange> kept;
    for (const TextRange& range : ranges) {
        const qint64 start = std::clamp<qint64>(range.start, 0, length);
        const qint64 end = std::clamp<qint64>(range.end, 0, length);
        if (end > start)
            kept.append({start, end});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TextRange& x, const TextRange& y) { return x.start < y.start; });
    QList<TextRange> merged;
    for (const TextRange& range : kept) {
        if (!merged.isEmpty() && range.start <= merged.last().end)
            merged.last().end = std::max(merged.last().end, range.end);
        else
            merged.append(range);
    }
    return merged;
}

// Tidies the white space where two kept pieces meet inside the text: `gap` is the whole run of
// white space there, `next` the character after it. Runs of spaces and tabs become one space,
// spaces before closing punctuation and spaces and tabs before a line feed go, and more than one
// blank line becomes one.
QString tidyGap(QStringView gap, QChar next)
{
    QString collapsed;
    for (qsizetype i = 0; i < gap.size();) {
        qsizetype j = i;
        while (j < gap.size() && isBlankOrTab(gap[j]))
            ++j;
        if (j - i >= 2) {
            collapsed.append(u' ');
            i = j;
        } else {
            collapsed.append(gap[i++]);
        }
    }

    if (takesNoSpaceBefore(next)) {
        while (collapsed.endsWith(u' '))
            collapsed.chop(1);
    }

    QString lines;
    for (QChar c : collapsed) {
        if (c == u'\n') {
            while (!lines.isEmpty() && isBlankOrTab(lines.back()))
                lines.chop(1);
        }
        lines.append(c);
    }

    QString out;
    qsizetype lineFeeds = 0;
    for (QChar c : lines) {
        lineFeeds = c == u'\n' ? lineFeeds + 1 : 0;
        if (lineFeeds <= 2)
            out.append(c);
    }
    return out;
}

} // namespace

QString removeRanges(const QString& text, const QList<TextRange>& ranges)
{
    const QList<TextRange> merged = mergedRanges(ranges, text.size());
    if (merged.isEmpty())
        return text;

    QString joined;
    joined.reserve(text.size());
    QList<qsizetype> seams;
    qint64 position = 0;
    for (const TextRange& range : merged) {
        joined.append(QStringView(text).sliced(position, range.start - position));
        seams.append(joined.size());
        position = range.end;
    }
    joined.append(QStringView(text).sliced(position));

    // Only the white space around each seam is tidied; the rest of the text keeps its spacing.
    QString out;
    out.reserve(joined.size());
    qsizetype copied = 0;
    for (qsizetype seam : seams) {
        qsizetype gapStart = seam;
        while (gapStart > 0 && WhiteSpace::isSpace(joined[gapStart - 1]))
            --gapStart;
        if (gapStart < copied)
            continue; // the same gap as the previous seam
        qsizetype gapEnd = seam;
        while (gapEnd < joined.size() && WhiteSpace::isSpace(joined[gapEnd]))
            ++gapEnd;
        out.append(QStringView(joined).sliced(copied, gapStart - copied));
        // A gap at either end of the text is trimmed away.
        if (gapStart > 0 && gapEnd < joined.size())
            out.append(tidyGap(QStringView(joined).sliced(gapStart, gapEnd - gapStart), joined[gapEnd]));
        copied = gapEnd;
    }
    out.append(QStringView(joined).sliced(copied));
    return out;
}

} // namespace lirafon::TextEdits
