#pragma once

#include "core/i18n/app_strings.h"
#include "core/utils/text_segmenter.h"
#include "domain/entities/annotation.h"

#include <QList>
#include <optional>

namespace lirafon {

// What the annotations put on one displayed paragraph.
struct ParagraphMarks
{
    // The colour of the first highlight that starts in the paragraph.
    std::optional<HighlightColor> highlight;
    bool bookmarked = false;
    int noteCount = 0;

    bool isEmpty() const { return !highlight && !bookmarked && noteCount == 0; }
    // The one value of every paragraph without marks.
    static const ParagraphMarks& none();

    friend bool operator==(const ParagraphMarks&, const ParagraphMarks&) = default;
};

// The marks of the paragraph [offset, offset + length): only an annotation's start counts, so
// one that runs into the next paragraph marks the first alone.
ParagraphMarks marksFor(const QList<Annotation>& annotations, qint64 offset, qint64 length);

// The same for every paragraph at once (spans in text order), in one pass over the annotations.
QList<ParagraphMarks> marksOfParagraphs(const QList<Annotation>& annotations,
                                        const QList<TextSegmenter::ParagraphSpan>& spans);

// The spoken form of the marks: "marque-page, passage surligné, 2 notes"; "" without marks.
QString marksLabel(const AppStrings& strings, const ParagraphMarks& marks);

} // namespace lirafon
