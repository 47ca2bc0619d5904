/*
 * Places a document range inside one paragraph and renders that run as rich text. emphasisIn turns
 * document offsets into paragraph offsets, and emphasisedText cuts the text at them, so its start
 * and end must lie within the text.
 */
#include "features/player/paragraph_emphasis.h"

namespace lirafon {

namespace {

std::optional<ParagraphEmphasis> fitted(const TextSegmenter::ParagraphSpan& paragraph,
                                        const std::pair<qint64, qint64>& range, ParagraphEmphasis::Kind kind)
{
    const qint64 a = range.first - paragraph.offset;
    const qint64 b = range.second - paragraph.offset;
    // With a paragraph at 100 of length 20, the range 105 to 110 becomes 5 to 10; 115 to 125 gives
    // an end of 25 and is dropped, as is an empty range.
    if (a < 0 || b > paragraph.length || a >= b)
        return std::nullopt;
    return ParagraphEmphasis{kind, a, b};
}

} // namespace

std::optional<ParagraphEmphasis> emphasisIn(const TextSegmenter::ParagraphSpan& paragraph, const TextRangeOf& spoken,
                                            const TextRangeOf& search)
{
    if (spoken) {
        if (std::optional<ParagraphEmphasis> word = fitted(paragraph, *spoken, ParagraphEmphasis::Kind::spoken))
            return word;
    }
    // A match that starts here but runs past the paragraph is refused by fitted.
    if (search && search->first >= paragraph.offset && search->first < paragraph.offset + paragraph.length)
        return fitted(paragraph, *search, ParagraphEmphasis::Kind::search);
    return std::nullopt;
}

QString emphasisedText(const QString& text, qint64 start, qint64 end, const QColor& color, const QColor& background)
{
    const QString style = u"color:%1;font-weight:700;%2"_qs.arg(
        color.name(QColor::HexRgb),
        background.alpha() == 0 ? QString() : u"background-color:%1;"_qs.arg(background.name(QColor::HexRgb)));
    return u"<div style=\"white-space:pre-wrap\">"_qs + text.first(start).toHtmlEscaped() + u"<span style=\""_qs +
           style + u"\">"_qs + text.sliced(start, end - start).toHtmlEscaped() + u"</span>"_qs +
           text.sliced(end).toHtmlEscaped() + u"</div>"_qs;
}

} // namespace lirafon
