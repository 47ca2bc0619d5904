#pragma once

#include <QString>

namespace lirafon {

// One sentence of a chunk, spoken as one utterance when sentence pauses are on.
struct SpeechUnit
{
    // UTF-16 offset of the unit's first character in the document's stored text.
    qint64 offset = 0;
    // The unit as written, not trimmed: it may begin with the white space after the previous one.
    QString text;
    // Factor of the sentence pause that follows the unit: 1.0, 0.6 or 1.6.
    double pauseWeight = 1.0;

    friend bool operator==(const SpeechUnit&, const SpeechUnit&) = default;
};

} // namespace lirafon
