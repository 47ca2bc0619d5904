#pragma once

#include "domain/entities/document.h"
#include "domain/entities/document_paragraph.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The chapter editor's edits of a working chapter list. Each gives the new list, numbered 0 to
// n - 1 in order, with every chapter it touched marked as edited by hand, or none when the edit
// does not apply (the list is then left as it was).
namespace lirafon::ChapterEdits {

// Each chapter with its index as position, every other field kept.
QList<Chapter> renumbered(QList<Chapter> chapters);

// The chapter titled with the trimmed title; none for a blank title.
std::optional<QList<Chapter>> renamed(const QList<Chapter>& chapters, qsizetype index, QStringView title);

// The paragraphs that start strictly inside the chapter: where a second part may begin.
QList<DocumentParagraph> splitCandidates(const Chapter& chapter, const QList<DocumentParagraph>& paragraphs);

// The chapter ends at the offset, and "Suite de <title>" runs from there to its old end; none
// unless the offset lies strictly inside the chapter.
std::optional<QList<Chapter>> splitAt(const QList<Chapter>& chapters, qsizetype index, qint64 offset);

// The chapter joins the one before it, which keeps its title and start; none for the first.
std::optional<QList<Chapter>> mergedWithPrevious(const QList<Chapter>& chapters, qsizetype index);

// The first 90 characters of the chapter (at most its length), each run of white space as one
// space, the ends trimmed.
QString excerpt(QStringView text, const Chapter& chapter);

} // namespace lirafon::ChapterEdits
