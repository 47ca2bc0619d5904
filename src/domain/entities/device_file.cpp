/*
 * Maps file kinds and sort orders to interface-string keys, assigns extensions to kinds and copies
 * a list filter with some fields replaced. extensions() is the one table of extensions:
 * fileKindFromExtension() searches it, so an entry added there is recognised without another
 * change.
 */
#include "domain/entities/device_file.h"

#include "data/models/document_format.h"

namespace lirafon {

QString labelKey(FileKind kind)
{
    switch (kind) {
    case FileKind::image:
        return u"files.kind.images"_qs;
    case FileKind::pdf:
        return u"files.kind.pdf"_qs;
    case FileKind::word:
        return u"files.kind.word"_qs;
    case FileKind::text:
        return u"files.kind.text"_qs;
    case FileKind::other:
        break;
    }
    return u"files.kind.other"_qs;
}

QStringList extensions(FileKind kind)
{
    switch (kind) {
    case FileKind::image:
        return {u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs};
    case FileKind::pdf:
        return {u"pdf"_qs};
    case FileKind::word:
        return {u"doc"_qs, u"docx"_qs};
    case FileKind::text:
        return {u"txt"_qs, u"text"_qs, u"log"_qs, u"md"_qs, u"markdown"_qs, u"csv"_qs, u"tsv"_qs, u"json"_qs};
    case FileKind::other:
        break;
    }
    // These are known extensions of kind "other", unlike an unlisted extension, for which
    // fileKindFromExtension() returns none.
    return {u"epub"_qs, u"xlsx"_qs, u"pptx"_qs};
}

std::optional<FileKind> fileKindFromExtension(QStringView extension)
{
    if (extension.isEmpty())
        return std::nullopt;
    const QString wanted = normalisedExtension(extension);
    // Casting the index needs enumerators numbered from 0 without gaps. "docx" misses the image
    // and pdf lists and stops at word.
    for (std::size_t i = 0; i < enumCount<FileKind>(); ++i) {
        const auto kind = static_cast<FileKind>(i);
        if (extensions(kind).contains(wanted))
            return kind;
    }
    return std::nullopt;
}

QString labelKey(FileSort sort)
{
    switch (sort) {
    case FileSort::recent:
        return u"files.sort.recent"_qs;
    case FileSort::name:
        return u"files.sort.name"_qs;
    case FileSort::size:
        break;
    }
    return u"files.sort.size"_qs;
}

FileQuery FileQuery::copyWith(std::optional<QString> newFolderPath, std::optional<QString> newSearch,
                              std::optional<FileSort> newSort) const
{
    FileQuery copy = *this;
    // No argument means "keep", so a folder path can be changed to "" but not removed.
    if (newFolderPath)
        copy.folderPath = std::move(newFolderPath);
    if (newSearch)
        copy.search = std::move(*newSearch);
    if (newSort)
        copy.sort = *newSort;
    return copy;
}

} // namespace lirafon
