#pragma once

#include "core/utils/text_segmenter.h"

#include <QColor>
#include <QString>
#include <optional>
#include <utility>

namespace lirafon {

// The run of one paragraph drawn emphasised: the word being spoken, or the selected search match.
struct ParagraphEmphasis
{
    enum class Kind { spoken, search };
    Kind kind = Kind::spoken;
    // [start, end) inside the paragraph's text.
    qint64 start = 0;
    qint64 end = 0;

    friend bool operator==(const ParagraphEmphasis&, const ParagraphEmphasis&) = default;
};

using TextRangeOf = std::optional<std::pair<qint64, qint64>>;

// The spoken range (given to the active paragraph only) wins when it lies in the paragraph; else
// the search range when its start lies in the paragraph. A range that does not fit inside the
// paragraph's text is not emphasised.
std::optional<ParagraphEmphasis> emphasisIn(const TextSegmenter::ParagraphSpan& paragraph, const TextRangeOf& spoken,
                                            const TextRangeOf& search);

// The paragraph as rich text in three runs, each escaped, so that markup in a document shows as
// written and loads nothing: before, the emphasised run in `color` (on `background` unless it is
// transparent) at weight 700, after. White space is kept as in the plain text.
QString emphasisedText(const QString& text, qint64 start, qint64 end, const QColor& color, const QColor& background);

} // namespace lirafon
