/*
 * Computes chapter edits on copies: each edit returns a whole new list, or nothing when the index,
 * title or offset does not allow it, so the caller's list is never half changed. Splitting and
 * merging move the boundary between neighbours, keep the outer ends, and finish by renumbering so
 * that positions match the list order. Two read-only helpers find where a chapter may be split and
 * make a short preview of its text.
 */
#include "features/editor/chapter_edits.h"

#include "core/utils/white_space.h"

#include <algorithm>

namespace lirafon::ChapterEdits {

namespace {

// Counted in UTF-16 code units of the source, before white space is collapsed, so an excerpt may
// come out shorter.
constexpr qsizetype excerptLength = 90;

bool inRange(const QList<Chapter>& chapters, qsizetype index)
{
    return index >= 0 && index < chapters.size();
}

} // namespace

QList<Chapter> renumbered(QList<Chapter> chapters)
{
    for (qsizetype i = 0; i < chapters.size(); ++i)
        chapters[i].position = i;
    return chapters;
}

std::optional<QList<Chapter>> renamed(const QList<Chapter>& chapters, qsizetype index, QStringView title)
{
    const QString trimmed = WhiteSpace::trimmed(title);
    if (!inRange(chapters, index) || trimmed.isEmpty())
        return std::nullopt;
    QList<Chapter> result = chapters;
    result[index].title = trimmed;
    result[index].isUserEdited = true;
    return result;
}

QList<DocumentParagraph> splitCandidates(const Chapter& chapter, const QList<DocumentParagraph>& paragraphs)
{
    // Paragraphs come in text order.
    const auto first = std::upper_bound(paragraphs.cbegin(), paragraphs.cend(), chapter.startOffset,
                                        [](qint64 offset, const DocumentParagraph& p) { return offset < p.offset; });
    // Searching from first keeps last from coming before it.
    const auto last = std::lower_bound(first, paragraphs.cend(), chapter.endOffset,
                                       [](const DocumentParagraph& p, qint64 offset) { return p.offset < offset; });
    return QList<DocumentParagraph>(first, last);
}

std::optional<QList<Chapter>> splitAt(const QList<Chapter>& chapters, qsizetype index, qint64 offset)
{
    if (!inRange(chapters, index))
        return std::nullopt;
    const Chapter& chapter = chapters[index];
    if (offset <= chapter.startOffset || offset >= chapter.endOffset)
        return std::nullopt;
    QList<Chapter> result = chapters;
    result[index].endOffset = offset;
    result[index].isUserEdited = true;
    // Splitting [0, 500) at 200 gives [0, 200) and [200, 500). The old end is still readable
    // through chapter, which refers to the input list and not to the changed copy. Position 0 is
    // temporary: renumbered sets the real one.
    result.insert(index + 1, Chapter{0, u"Suite de "_qs + chapter.title, offset, chapter.endOffset, true});
    return renumbered(std::move(result));
}

std::optional<QList<Chapter>> mergedWithPrevious(const QList<Chapter>& chapters, qsizetype index)
{
    if (index < 1 || !inRange(chapters, index))
        return std::nullopt;
    QList<Chapter> result = chapters;
    // The earlier chapter keeps its title and start and takes over the end: [0, 200) and [200,
    // 500) become [0, 500). The later title is dropped.
    result[index - 1].endOffset = chapters[index].endOffset;
    result[index - 1].isUserEdited = true;
    result.removeAt(index);
    return renumbered(std::move(result));
}

QString excerpt(QStringView text, const Chapter& chapter)
{
    // Offsets beyond the text are pulled inside it, so the slice below stays valid even for an
    // empty text.
    const qsizetype start = std::clamp<qsizetype>(chapter.startOffset, 0, text.size());
    qsizetype end =
        std::clamp<qsizetype>(std::min(chapter.startOffset + excerptLength, chapter.endOffset), start, text.size());
    // Never half of a surrogate pair at the cut.
    if (end > start && end < text.size() && QChar::isHighSurrogate(text[end - 1].unicode()))
        --end;
    QString collapsed;
    collapsed.reserve(end - start);
    bool inSpace = false;
    // A run of white space is held back until a visible character follows, so it becomes one space
    // between words and disappears at either end: "  a \n b " gives "a b".
    for (const QChar c : text.sliced(start, end - start)) {
        if (WhiteSpace::isSpace(c)) {
            inSpace = true;
            continue;
        }
        if (inSpace && !collapsed.isEmpty())
            collapsed.append(u' ');
        inSpace = false;
        collapsed.append(c);
    }
    return collapsed;
}

} // namespace lirafon::ChapterEdits
