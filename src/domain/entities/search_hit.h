#pragma once

#include <QString>

namespace lirafon {

// One occurrence of a query in a document's text, with a one-line snippet around it.
struct SearchHit
{
    // [start, end) of the match in the searched text.
    qint64 start = 0;
    qint64 end = 0;
    QString snippet;
    // [matchStart, matchEnd) of the match inside the snippet.
    qint64 matchStart = 0;
    qint64 matchEnd = 0;

    friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

} // namespace lirafon
