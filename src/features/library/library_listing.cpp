/*
 * Picks and orders the documents that the library screen lists, and gives the label keys of its
 * filters and sorts. `visibleDocuments` reads the given list without changing it: it copies the
 * documents that pass `keeps` and `matches`, then reorders the copies with `sortBy`. The sorts
 * differ only in the key handed to `sortBy`, which always sorts ascending, so newest or largest
 * first is had by negating the key.
 */
#include "features/library/library_listing.h"

#include "core/utils/white_space.h"

#include <algorithm>
#include <utility>

namespace lirafon {

QString labelKey(LibraryFilter filter)
{
    switch (filter) {
    case LibraryFilter::all:
        return u"library.cat.all"_qs;
    case LibraryFilter::novels:
        return u"library.cat.novels"_qs;
    case LibraryFilter::courses:
        return u"library.cat.courses"_qs;
    case LibraryFilter::documents:
        return u"library.cat.documents"_qs;
    case LibraryFilter::favorites:
        // The last member leaves the switch and takes the return below it, so every path returns a
        // value. Without a default label, a compiler can warn about a member added later and not
        // handled.
        break;
    }
    // The key is spelled "favourites" while the member name is "favorites", so one cannot be built
    // from the other.
    return u"library.cat.favourites"_qs;
}

bool keeps(LibraryFilter filter, const ListedDocument& document)
{
    switch (filter) {
    case LibraryFilter::all:
        return true;
    case LibraryFilter::novels:
        return document.category() == DocumentCategory::novel;
    case LibraryFilter::courses:
        return document.category() == DocumentCategory::course;
    case LibraryFilter::documents:
        return document.category() == DocumentCategory::document;
    case LibraryFilter::favorites:
        break;
    }
    return document.isFavorite();
}

QString labelKey(LibrarySort sort)
{
    switch (sort) {
    case LibrarySort::recent:
        return u"library.recentOpened"_qs;
    case LibrarySort::imported:
        return u"library.recentAdded"_qs;
    case LibrarySort::title:
        return u"library.sort.title"_qs;
    case LibrarySort::length:
        break;
    }
    return u"library.sort.length"_qs;
}

namespace {

// Expects a needle already trimmed and lower-cased; only the document's side is lower-cased here.
bool matches(const ListedDocument& document, const QString& needle)
{
    if (document.title().toLower().contains(needle))
        return true;
    if (document.author() && document.author()->toLower().contains(needle))
        return true;
    return document.originalName().toLower().contains(needle);
}

// Pairs each document with its key, sorts the pairs and writes the documents back, so a key such
// as a lower-cased title is not rebuilt at each comparison. `first()` stands inside decltype and
// is not evaluated.
template <typename Key>
void sortBy(QList<ListedDocument>& documents, Key key)
{
    QList<std::pair<decltype(key(documents.first())), ListedDocument>> keyed;
    keyed.reserve(documents.size());
    for (const ListedDocument& document : std::as_const(documents))
        keyed.append({key(document), document});
    // Compares keys alone and must stay stable: documents with equal keys keep the order of the
    // incoming list.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        documents[i] = std::move(keyed[i].second);
}

} // namespace

QList<ListedDocument> visibleDocuments(const QList<ListedDocument>& documents, LibraryFilter filter, LibrarySort sort,
                                       const QString& query)
{
    // " Atlas " becomes "atlas", and a query of white space alone becomes empty, which lets every
    // document of the filter through.
    const QString needle = WhiteSpace::trimmed(query).toLower();
    QList<ListedDocument> visible;
    visible.reserve(documents.size());
    for (const ListedDocument& document : documents) {
        if (keeps(filter, document) && (needle.isEmpty() || matches(document, needle)))
            visible.append(document);
    }
    if (visible.isEmpty())
        return visible;

    // Keys made once per document; descending orders sort on negated keys.
    switch (sort) {
    case LibrarySort::recent:
        // A document opened at 500 and one imported at 900 but never opened get the keys -500 and
        // -900, so the second comes first.
        sortBy(visible, [](const ListedDocument& d) { return -d.lastOpenedAtMs().value_or(d.importedAtMs()); });
        break;
    case LibrarySort::imported:
        sortBy(visible, [](const ListedDocument& d) { return -d.importedAtMs(); });
        break;
    case LibrarySort::title:
        // QString orders by UTF-16 code unit, without regard to locale.
        sortBy(visible, [](const ListedDocument& d) { return d.title().toLower(); });
        break;
    case LibrarySort::length:
        // Texts of 300 and 1200 words get -300 and -1200, so the longer one leads.
        sortBy(visible, [](const ListedDocument& d) { return -d.wordCount(); });
        break;
    }
    return visible;
}

} // namespace lirafon
