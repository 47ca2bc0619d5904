/*
 * Maps document categories to interface-string keys, copies a document with a new opening time and
 * finds the chapter at an offset.
 */
#include "domain/entities/document.h"

namespace lirafon {

QString labelKey(DocumentCategory category)
{
    switch (category) {
    case DocumentCategory::novel:
        return QStringLiteral("library.cat.novel");
    case DocumentCategory::course:
        return QStringLiteral("library.cat.course");
    case DocumentCategory::document:
        break;
    }
    return QStringLiteral("library.cat.document");
}

QString pluralKey(DocumentCategory category)
{
    switch (category) {
    case DocumentCategory::novel:
        return QStringLiteral("library.cat.novels");
    case DocumentCategory::course:
        return QStringLiteral("library.cat.courses");
    case DocumentCategory::document:
        break;
    }
    return QStringLiteral("library.cat.documents");
}

Document Document::copyWith(std::optional<QDateTime> newLastOpenedAt) const
{
    Document copy = *this;
    // Assigned unconditionally, so passing none clears the opening time.
    copy.lastOpenedAt = std::move(newLastOpenedAt);
    return copy;
}

std::optional<Chapter> DocumentContent::chapterAt(qint64 offset) const
{
    if (chapters.isEmpty())
        return std::nullopt;
    for (const Chapter& chapter : chapters) {
        if (chapter.startOffset <= offset && offset < chapter.endOffset)
            return chapter;
    }
    // With chapters [0, 100) and [100, 250), offset 100 gives the second, and 250 falls through to
    // here. So does an offset before the first chapter or in a gap.
    return chapters.last();
}

} // namespace lirafon
