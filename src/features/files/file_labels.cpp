/*
 * Composes the lines, titles and icon names that file lists display, from a file, a kind or a
 * query. The functions keep no state: translated words come from the strings passed in, so a
 * caller must ask again after a language change. Where several texts could apply, the order of the
 * tests decides.
 */
#include "features/files/file_labels.h"

#include "core/utils/formatters.h"
#include "core/utils/white_space.h"

namespace lirafon::FileLabels {

namespace {

const QString separator = u" · "_qs;

} // namespace

QString kindIcon(FileKind kind)
{
    // There is no default label, so compilers can warn when a new kind is left out. The kind
    // `other` leaves the switch for the icon below.
    switch (kind) {
    case FileKind::image:
        return u"image"_qs;
    case FileKind::pdf:
        return u"picture_as_pdf"_qs;
    case FileKind::word:
        return u"article"_qs;
    case FileKind::text:
        return u"notes"_qs;
    case FileKind::other:
        break;
    }
    return u"auto_stories"_qs;
}

QString tileSubtitle(const AppStrings& strings, const DeviceFile& file, bool showFolder)
{
    QStringList parts{file.shortLabel(), Formatters::fileSize(file.sizeBytes)};
    if (showFolder && !file.folderPath.isEmpty())
        parts.append(file.folderPath);
    // Being unreadable comes first: such a file does not show that it is in the library, even when
    // it is.
    if (!file.isReadable())
        parts.append(strings.call(u"files.notReadable"_qs));
    else if (file.libraryDocumentId)
        parts.append(strings.call(u"files.inLibrary"_qs));
    return parts.join(separator);
}

QString sheetSubtitle(const DeviceFile& file)
{
    QStringList parts{file.shortLabel(), Formatters::fileSize(file.sizeBytes)};
    if (!file.folderPath.isEmpty())
        parts.append(file.folderPath);
    return parts.join(separator);
}

QString listenHint(const AppStrings& strings, FileKind kind)
{
    if (kind == FileKind::image)
        return strings.call(u"files.imageHint"_qs);
    if (kind == FileKind::pdf)
        return strings.call(u"files.pdfHint"_qs);
    return {};
}

QString listTitle(const AppStrings& strings, const std::optional<QString>& title, const QStringList& trail,
                  const FileQuery& query)
{
    // Tested for presence, not for content: a title that is set wins over the folders entered and
    // the query.
    if (title)
        return *title;
    if (!trail.isEmpty())
        return trail.last();
    if (query.favoritesOnly)
        return strings.call(u"files.shelf.favourites"_qs);
    if (query.recentOnly)
        return strings.call(u"files.shelf.recent"_qs);
    if (query.kind)
        return strings.call(labelKey(*query.kind));
    return strings.call(u"files.shelf.all"_qs);
}

EmptyList emptyList(const AppStrings& strings, const FileQuery& query)
{
    // A search of white space alone counts as none. Otherwise the search decides the texts, even
    // among favourites or recents, and is quoted trimmed: "  abc " appears as "abc".
    const QString search = WhiteSpace::trimmed(query.search);
    if (!search.isEmpty())
        return {u"search_off"_qs, strings.call(u"library.noResult"_qs),
                strings.call(u"library.noMatch"_qs, {{u"query"_qs, search}})};
    QString message;
    if (query.favoritesOnly)
        message = strings.call(u"files.noFavourites"_qs);
    else if (query.recentOnly)
        message = strings.call(u"files.noRecents"_qs);
    else
        message = strings.call(u"files.noFiles.body"_qs);
    return {u"folder_open"_qs, strings.call(u"files.noFiles.title"_qs), message};
}

} // namespace lirafon::FileLabels
