/*
 * Carries a document with its times as milliseconds and builds the QDateTime values on the first
 * call of document(). Copies share one Data, so that work serves them all.
 */
#include "data/local/listed_document.h"

#include "data/local/stored_values.h"

namespace lirafon {

ListedDocument::ListedDocument() : d(new Data) {}

ListedDocument::ListedDocument(Document document, qint64 importedAtMs, std::optional<qint64> lastOpenedAtMs)
    : d(new Data)
{
    // Times already set in the given document do not last: the first document() call overwrites
    // them from the milliseconds.
    d->document = std::move(document);
    d->importedAtMs = importedAtMs;
    d->lastOpenedAtMs = lastOpenedAtMs;
}

ListedDocument::ListedDocument(const Document& document) : d(new Data)
{
    d->document = document;
    // The milliseconds are filled in although the times are ready, because equality compares them.
    d->importedAtMs = StoredValues::toMillis(document.importedAt);
    d->lastOpenedAtMs = StoredValues::toMillis(document.lastOpenedAt);
    d->hasTimes = true;
}

const Document& ListedDocument::document() const
{
    // Made once for every copy that shares the document.
    if (!d->hasTimes) {
        d->document.importedAt = StoredValues::fromMillis(d->importedAtMs);
        d->document.lastOpenedAt = StoredValues::fromMillis(d->lastOpenedAtMs);
        d->hasTimes = true;
    }
    return d->document;
}

bool operator==(const ListedDocument& a, const ListedDocument& b)
{
    // Copies sharing the same data are equal without comparing fields.
    if (a.d == b.d)
        return true;
    // Reads the fields directly, so comparing builds no times; the milliseconds stand in for
    // importedAt and lastOpenedAt, which may not be made yet.
    const Document& x = a.d->document;
    const Document& y = b.d->document;
    return x.id == y.id && x.title == y.title && x.author == y.author && x.category == y.category &&
           x.format == y.format && x.originalName == y.originalName && x.sizeBytes == y.sizeBytes &&
           x.contentHash == y.contentHash && x.charCount == y.charCount && x.wordCount == y.wordCount &&
           x.isFavorite == y.isFavorite && a.d->importedAtMs == b.d->importedAtMs &&
           a.d->lastOpenedAtMs == b.d->lastOpenedAtMs;
}

} // namespace lirafon
