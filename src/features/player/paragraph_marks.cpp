/*
 * Counts annotations onto the paragraphs they start in and words the result for speech. marksFor
 * tests one paragraph against the list, while marksOfParagraphs finds each annotation's paragraph
 * by binary search; both hand matches to add, so they agree on how marks combine.
 */
#include "features/player/paragraph_marks.h"

#include <QStringList>
#include <algorithm>

namespace lirafon {

namespace {

void add(ParagraphMarks& marks, const Annotation& annotation)
{
    switch (annotation.kind) {
    case AnnotationKind::bookmark:
        marks.bookmarked = true;
        break;
    case AnnotationKind::note:
        ++marks.noteCount;
        break;
    case AnnotationKind::highlight:
        // Later highlights leave the first colour in place; one without a colour counts as yellow.
        if (!marks.highlight)
            marks.highlight = annotation.color.value_or(HighlightColor::yellow);
        break;
    }
}

} // namespace

const ParagraphMarks& ParagraphMarks::none()
{
    static const ParagraphMarks empty;
    return empty;
}

ParagraphMarks marksFor(const QList<Annotation>& annotations, qint64 offset, qint64 length)
{
    ParagraphMarks marks;
    for (const Annotation& annotation : annotations) {
        if (annotation.startOffset >= offset && annotation.startOffset < offset + length)
            add(marks, annotation);
    }
    return marks.isEmpty() ? ParagraphMarks::none() : marks;
}

QList<ParagraphMarks> marksOfParagraphs(const QList<Annotation>& annotations,
                                        const QList<TextSegmenter::ParagraphSpan>& spans)
{
    QList<ParagraphMarks> result(spans.size());
    // In list order, so that the first highlight met is the first of the list.
    for (const Annotation& annotation : annotations) {
        // The first span that begins after the start. With spans at 0, 50 and 120, a start of 60
        // finds 120, and the span before it, at 50, is the candidate.
        const auto after = std::upper_bound(
            spans.cbegin(), spans.cend(), annotation.startOffset,
            [](qint64 start, const TextSegmenter::ParagraphSpan& span) { return start < span.offset; });
        // The annotation starts before the first span, so there is no span to step back to.
        if (after == spans.cbegin())
            continue;
        const auto holder = std::prev(after);
        // A start in a gap between two spans belongs to neither and is left out.
        if (annotation.startOffset < holder->offset + holder->length)
            add(result[holder - spans.cbegin()], annotation);
    }
    return result;
}

QString marksLabel(const AppStrings& strings, const ParagraphMarks& marks)
{
    QStringList parts;
    if (marks.bookmarked)
        parts << strings.call(u"player.marks.bookmark"_qs);
    if (marks.highlight)
        parts << strings.call(u"player.marks.highlight"_qs);
    if (marks.noteCount > 0)
        parts << strings.plural(u"player.marks.notes"_qs, marks.noteCount);
    return parts.join(u", "_qs);
}

} // namespace lirafon
