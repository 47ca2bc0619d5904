#pragma once

#include "core/i18n/app_strings.h"
#include "domain/entities/device_file.h"

#include <QString>
#include <QStringList>
#include <optional>

// The texts and icons of the device shelf and the file lists, in the current language.
namespace lirafon::FileLabels {

// The kind's icon by icon name: a picture, a PDF sign, an article, lines of text, an open book.
QString kindIcon(FileKind kind);

// The tile's line: extension, size, the folder path when asked and not empty, then "non lisible"
// for a file that cannot be read or "déjà dans la bibliothèque" for one imported before.
QString tileSubtitle(const AppStrings& strings, const DeviceFile& file, bool showFolder);
// The file sheet's line: extension, size and the folder path when not empty.
QString sheetSubtitle(const DeviceFile& file);
// The listen entry's second line: a hint for an image or a PDF, "" for the others.
QString listenHint(const AppStrings& strings, FileKind kind);

// The list's title, the first that applies: the given title, the last folder entered, then by
// the query: favourites, recent, the kind's label, all.
QString listTitle(const AppStrings& strings, const std::optional<QString>& title, const QStringList& trail,
                  const FileQuery& query);

// What an empty list shows.
struct EmptyList
{
    QString icon;
    QString title;
    QString message;
};
EmptyList emptyList(const AppStrings& strings, const FileQuery& query);

} // namespace lirafon::FileLabels
