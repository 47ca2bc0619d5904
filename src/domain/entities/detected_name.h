#pragma once

#include <QString>

namespace lirafon {

// A name (person, place) that recurs in a document.
struct DetectedName
{
    // One word, or a title and a word separated by one space, as written.
    QString name;
    qint64 count = 0;
    // UTF-16 offset of the first occurrence in the analysed text.
    qint64 firstOffset = 0;
    // The trimmed sentence of the first occurrence.
    QString context;

    friend bool operator==(const DetectedName&, const DetectedName&) = default;
};

} // namespace lirafon
