#include "core/utils/text_segmenter.h"

#include "core/utils/white_space.h"

namespace lirafon::TextSegmenter {

namespace {

// A cut is only taken this far into its window, so that no chunk but the last is tiny.
constexpr qsizetype minCutIndex = 400;

bool isSentenceMark(char16_t c) noexcept
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…' || c == u':' || c == u';';
}

// Where the chunk starting at `start` of `text` ends; the window is [start, start + maxChunkLength).
qsizetype findCut(QStringView text, qsizetype start)
{
    const QStringView window = text.sliced(start, maxChunkLength);
    const qsizetype size = window.size();

    const qsizetype blankLine = window.lastIndexOf(u"\n\n");
    if (blankLine >= minCutIndex)
        return start + blankLine + 2;

    // A sentence end is a mark followed by white space or by the end of the window; its end index
    // is the one just after the mark.
    for (qsizetype end = size; end >= minCutIndex; --end) {
        if (isSentenceMark(window[end - 1].unicode()) && (end == size || WhiteSpace::isSpace(window[end])))
            return start + end;
    }

    const qsizetype lineFeed = window.lastIndexOf(u'\n');
    if (lineFeed >= minCutIndex)
        return start + lineFeed + 1;

    for (qsizetype i = size - 1; i >= minCutIndex; --i) {
        if (WhiteSpace::isRegexSpace(window[i].unicode()))
            return start + i + 1;
    }

    // A hard cut never separates the two halves of a surrogate pair.
    const qsizetype end = start + size;
    if (text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        return end - 1;
    return end;
}

} // namespace

qsizetype countWords(QStringView text) noexcept
{
    const QStringView trimmed = WhiteSpace::trimmedView(text);
    if (trimmed.isEmpty())
        return 0;
    // The trimmed text starts and ends with a word, so every run of white space inside it
    // separates two of them.
    qsizetype words = 1;
    bool inSpace = false;
    for (QChar c : trimmed) {
        const bool space = WhiteSpace::isRegexSpace(c.unicode());
        if (space && !inSpace)
            ++words;
        inSpace = space;
    }
    return words;
}

QList<ParagraphSpan> paragraphSpans(QStringView text)
{
    QList<ParagraphSpan> result;
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    while (lineStart < n) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = n;
        const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        const QStringView trimmed = WhiteSpace::trimmedView(line);
        if (!trimmed.isEmpty())
            result.append({lineStart + (trimmed.data() - line.data()), trimmed.size()});
        lineStart = lineEnd + 1;
    }
    return result;
}

QList<DocumentParagraph> paragraphs(QStringView text)
{
    const QList<ParagraphSpan> spans = paragraphSpans(text);
    QList<DocumentParagraph> result;
    result.reserve(spans.size());
    for (const ParagraphSpan& span : spans)
        result.append({span.offset, text.sliced(span.offset, span.length).toString()});
    return result;
}

QList<SpeechChunk> segment(QStringView text)
{
    const QStringView trimmed = WhiteSpace::trimmedView(text);
    const qsizetype lead = trimmed.data() - text.data();
    const qsizetype n = trimmed.size();
    QList<SpeechChunk> chunks;
    if (n == 0)
        return chunks;
    chunks.reserve(n / (maxChunkLength / 2) + 1);
    qsizetype a = 0;
    while (n - a > maxChunkLength) {
        const qsizetype cut = findCut(trimmed, a);
        chunks.append({lead + a, trimmed.sliced(a, cut - a).toString()});
        a = cut;
    }
    chunks.append({lead + a, trimmed.sliced(a).toString()});
    return chunks;
}

} // namespace lirafon::TextSegmenter
