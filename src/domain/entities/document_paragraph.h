#pragma once

#include <QString>

namespace lirafon {

// One displayed paragraph: a non-blank line of a text.
struct DocumentParagraph
{
    // UTF-16 offset of the paragraph's first non-white-space character in the split text.
    qint64 offset = 0;
    // The trimmed line, never empty.
    QString text;

    friend bool operator==(const DocumentParagraph&, const DocumentParagraph&) = default;
};

} // namespace lirafon
