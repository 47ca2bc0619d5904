#pragma once

#include "domain/entities/chapter_mark.h"

#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

// What an extractor gives: the paragraphs joined by single line feeds, the chapter marks in the
// order they were started, and the title and author the file itself names.
struct ExtractionResult
{
    QString text;
    QList<ChapterMark> chapters;
    std::optional<QString> title;
    std::optional<QString> author;
};

} // namespace lirafon
