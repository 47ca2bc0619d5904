#pragma once

#include <QString>

namespace lirafon {

// A sentence that helps summarise a document.
struct KeySentence
{
    // The trimmed sentence.
    QString text;
    // UTF-16 offset of its first character in the analysed text.
    qint64 offset = 0;
    // 1.0 when the text has at most six sentences.
    double score = 1.0;

    friend bool operator==(const KeySentence&, const KeySentence&) = default;
};

} // namespace lirafon
