#pragma once

#include "domain/entities/document_paragraph.h"
#include "domain/entities/speech_chunk.h"

#include <QList>
#include <QStringView>

namespace lirafon::TextSegmenter {

// Longest text handed to the speech engine in one utterance, in UTF-16 code units.
inline constexpr qsizetype maxChunkLength = 3000;

// The one word count of the system: the pieces of the trimmed text between runs of white space.
qsizetype countWords(QStringView text) noexcept;

// Where one displayed paragraph lies in the split text: [offset, offset + length).
struct ParagraphSpan
{
    qint64 offset = 0;
    qint64 length = 0;

    friend bool operator==(const ParagraphSpan&, const ParagraphSpan&) = default;
};

// The non-blank lines of the text, trimmed, with the offset of their first visible character.
QList<DocumentParagraph> paragraphs(QStringView text);
// The same paragraphs as places in the text, for views that keep the text once.
QList<ParagraphSpan> paragraphSpans(QStringView text);

// The trimmed text cut into chunks of at most maxChunkLength units, preferably after a blank
// line, a sentence, a line or a word; offsets count from the start of the given text.
QList<SpeechChunk> segment(QStringView text);

} // namespace lirafon::TextSegmenter
