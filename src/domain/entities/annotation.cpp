/*
 * Gives the French display labels of annotation kinds and highlight colours, makes edited copies
 * of an annotation and tests whether it covers an offset.
 */
#include "domain/entities/annotation.h"

namespace lirafon {

QString label(AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::bookmark:
        return u"Marque-page"_qs;
    case AnnotationKind::highlight:
        return u"Surlignage"_qs;
    // The last kind leaves the switch for the final return, which also serves a value outside the
    // enumeration.
    case AnnotationKind::note:
        break;
    }
    return u"Note"_qs;
}

QString pluralLabel(AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::bookmark:
        return u"Marque-pages"_qs;
    case AnnotationKind::highlight:
        return u"Surlignages"_qs;
    case AnnotationKind::note:
        break;
    }
    return u"Notes"_qs;
}

QString label(HighlightColor color)
{
    switch (color) {
    case HighlightColor::yellow:
        return u"Jaune"_qs;
    case HighlightColor::green:
        return u"Vert"_qs;
    case HighlightColor::blue:
        return u"Bleu"_qs;
    case HighlightColor::pink:
        break;
    }
    return u"Rose"_qs;
}

Annotation Annotation::copyWith(std::optional<QString> newBody, std::optional<HighlightColor> newColor,
                                QDateTime newUpdatedAt) const
{
    Annotation copy = *this;
    if (newBody)
        copy.body = std::move(newBody);
    if (newColor)
        copy.color = newColor;
    // Replaced on every call, even when body and colour are kept.
    copy.updatedAt = std::move(newUpdatedAt);
    return copy;
}

bool Annotation::covers(qint64 offset) const
{
    // With start and end both 10, the end becomes 11, so only offset 10 is covered. An end before
    // the start is treated the same way; a range from 10 to 15 covers 14 but not 15.
    const qint64 end = endOffset > startOffset ? endOffset : startOffset + 1;
    return startOffset <= offset && offset < end;
}

} // namespace lirafon
