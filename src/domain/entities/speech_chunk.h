#pragma once

#include <QString>

namespace lirafon {

// One piece of a document's text handed to the speech engine as one utterance.
struct SpeechChunk
{
    // UTF-16 offset of the chunk's first character in the document's stored text.
    qint64 offset = 0;
    // At most 3000 UTF-16 code units, not trimmed.
    QString text;

    friend bool operator==(const SpeechChunk&, const SpeechChunk&) = default;
};

} // namespace lirafon
