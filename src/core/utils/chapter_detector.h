#pragma once

#include "domain/entities/chapter_mark.h"
#include "domain/entities/document.h"

#include <QList>
#include <QString>

namespace lirafon::ChapterDetector {

// The chapters of a text: from the extractor's marks when there are any, otherwise from heading
// lines in a long text, otherwise one chapter covering it all. Positions run 0 to n - 1 and the
// ranges cover the text without gaps.
QList<Chapter> detect(const QList<ChapterMark>& marks, const QString& text);

} // namespace lirafon::ChapterDetector
