#pragma once

#include "core/utils/enum_names.h"
#include "data/models/document_format.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

enum class DocumentCategory { novel, course, document };

template <>
struct EnumNames<DocumentCategory>
{
    static constexpr std::u16string_view values[] = {u"novel", u"course", u"document"};
    static constexpr DocumentCategory fallback = DocumentCategory::document;
};

// Interface-string keys of the singular and plural labels.
QString labelKey(DocumentCategory category);
QString pluralKey(DocumentCategory category);

// One library document.
struct Document
{
    QString id;
    QString title;
    std::optional<QString> author;
    DocumentCategory category = DocumentCategory::document;
    DocumentFormat format = DocumentFormat::plainText;
    QString originalName;
    qint64 sizeBytes = 0;
    // Lower-case hexadecimal SHA-256 of the imported bytes: the identity and duplicate key.
    QString contentHash;
    // Length of the stored text in UTF-16 code units.
    qint64 charCount = 0;
    qint64 wordCount = 0;
    bool isFavorite = false;
    QDateTime importedAt;
    std::optional<QDateTime> lastOpenedAt;

    // The only copy of a document: opening it stamps a new opening time.
    Document copyWith(std::optional<QDateTime> newLastOpenedAt) const;
};

// One chapter: [startOffset, endOffset) of the stored text.
struct Chapter
{
    qint64 position = 0;
    QString title;
    qint64 startOffset = 0;
    qint64 endOffset = 0;
    // The chapter list was edited by hand; detected chapters carry false.
    bool isUserEdited = false;
};

// The saved place in a document; (0, 0, none) when nothing was saved.
struct ReadingPosition
{
    qint64 charOffset = 0;
    qint64 chapterPosition = 0;
    std::optional<QDateTime> updatedAt;
};

// An opened document, handed from the library to the player.
struct DocumentContent
{
    Document document;
    QString text;
    QList<Chapter> chapters;
    ReadingPosition position;

    // The first chapter holding the offset; the last chapter when none does; none without chapters.
    std::optional<Chapter> chapterAt(qint64 offset) const;
};

} // namespace lirafon
