#pragma once

#include <QtGlobal>

namespace lirafon {

// A range [start, end) of a text, in UTF-16 code units.
struct TextRange
{
    qint64 start = 0;
    qint64 end = 0;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

} // namespace lirafon
