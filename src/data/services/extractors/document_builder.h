#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace lirafon {

// The accumulator every extractor writes into: paragraphs joined by single line feeds, with the
// white space inside each collapsed, and chapter marks pointing where their first paragraph
// starts.
class DocumentBuilder
{
public:
    // Every run of white space becomes one space; the ends are trimmed.
    static QString collapseSpaces(QStringView text);

    // Nothing is written when the collapsed text is empty. Raises ExtractionException once the
    // text outgrows ExtractionLimits::maxTextBytes.
    void writeParagraph(QStringView text);
    // A blank title becomes "Chapitre <number of the mark>".
    void startChapter(QStringView title);
    ExtractionResult build(std::optional<QString> title = std::nullopt,
                           std::optional<QString> author = std::nullopt) const;

private:
    QString m_text;
    QList<ChapterMark> m_marks;
};

} // namespace lirafon
