#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace lirafon {

// The accumulator every extractor writes into: paragraphs joined by single line feeds, with the
// white space inside each collapsed, and chapter marks pointing where their first paragraph
// starts.
class DocumentBuilder
{
public:
    // Every run of white space becomes one space; the ends are trimmed.
    static QString collapseSpaces(QStringView text);
    // Whether UTF-8 text is white space only: writeUtf8Paragraph would write nothing.
    static bool isBlankUtf8(std::string_view text);

    // Room for this many UTF-16 units of text, for extractors that know a bound.
    void reserve(qsizetype units) { m_text.reserve(units); }
    // Nothing is written when the collapsed text is empty. Raises ExtractionException once the
    // text outgrows ExtractionLimits::maxTextBytes.
    void writeParagraph(QStringView text);
    // The same for UTF-8 text, decoded as it is collapsed: the XML readers hold their text so.
    void writeUtf8Paragraph(std::string_view text);
    // A blank title becomes "Chapitre <number of the mark>".
    void startChapter(QStringView title);
    // Hands over what was written, without the room reserved beyond it; the builder is spent.
    ExtractionResult build(std::optional<QString> title = std::nullopt, std::optional<QString> author = std::nullopt);

private:
    template <typename Reader>
    void write(Reader text, qsizetype maxUnits);

    QString m_text;
    QList<ChapterMark> m_marks;
};

} // namespace lirafon
