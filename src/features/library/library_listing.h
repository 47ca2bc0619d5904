#pragma once

#include "core/utils/enum_names.h"
#include "data/local/listed_document.h"

#include <QList>
#include <QString>

namespace lirafon {

// Which documents the library screen lists.
enum class LibraryFilter { all, novels, courses, documents, favorites };

template <>
struct EnumNames<LibraryFilter>
{
    static constexpr std::u16string_view values[] = {u"all", u"novels", u"courses", u"documents", u"favorites"};
};

// The interface-string key of the filter's chip.
QString labelKey(LibraryFilter filter);
bool keeps(LibraryFilter filter, const ListedDocument& document);

// The order of the library screen's list.
enum class LibrarySort {
    // Last opening, or import for a document never opened; newest first.
    recent,
    // Import, newest first.
    imported,
    // Lower-cased titles by code unit: accented letters come after z.
    title,
    // Word count, largest first.
    length,
};

template <>
struct EnumNames<LibrarySort>
{
    static constexpr std::u16string_view values[] = {u"recent", u"imported", u"title", u"length"};
};

QString labelKey(LibrarySort sort);

// The documents that pass the filter and whose lower-cased title, author or file name at import
// holds the query (trimmed, lower-cased; no accent folding), in the sort's order. Documents with
// equal keys keep their order.
QList<ListedDocument> visibleDocuments(const QList<ListedDocument>& documents, LibraryFilter filter, LibrarySort sort,
                                       const QString& query);

} // namespace lirafon
