#pragma once

#include <QString>

namespace lirafon {

// A chapter title and the UTF-16 offset in the text where its first paragraph begins. Marks are
// raw: two may share an offset and the last may point past the end; ChapterDetector makes
// chapters of them.
struct ChapterMark
{
    QString title;
    qint64 offset = 0;
};

} // namespace lirafon
