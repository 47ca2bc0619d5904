#pragma once

#include "core/utils/enum_names.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lirafon {

enum class AnnotationKind { bookmark, highlight, note };

template <>
struct EnumNames<AnnotationKind>
{
    static constexpr std::u16string_view values[] = {u"bookmark", u"highlight", u"note"};
    static constexpr AnnotationKind fallback = AnnotationKind::bookmark;
};

enum class HighlightColor { yellow, green, blue, pink };

template <>
struct EnumNames<HighlightColor>
{
    static constexpr std::u16string_view values[] = {u"yellow", u"green", u"blue", u"pink"};
    static constexpr HighlightColor fallback = HighlightColor::yellow;
};

QString label(AnnotationKind kind);
QString pluralLabel(AnnotationKind kind);
QString label(HighlightColor color);

// A bookmark, highlight or note anchored by [startOffset, endOffset) in a document.
struct Annotation
{
    QString id;
    QString documentId;
    AnnotationKind kind = AnnotationKind::bookmark;
    qint64 startOffset = 0;
    // Equal to startOffset for a bookmark at a point.
    qint64 endOffset = 0;
    qint64 chapterPosition = 0;
    std::optional<QString> quote;
    std::optional<QString> body;
    std::optional<HighlightColor> color;
    QDateTime createdAt;
    QDateTime updatedAt;

    // A missing body or colour keeps the old one, so neither can be cleared through it.
    Annotation copyWith(std::optional<QString> newBody, std::optional<HighlightColor> newColor,
                        QDateTime newUpdatedAt) const;
    // A point bookmark covers its one character.
    bool covers(qint64 offset) const;

    friend bool operator==(const Annotation&, const Annotation&) = default;
};

} // namespace lirafon
