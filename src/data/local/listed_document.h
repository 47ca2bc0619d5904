#pragma once

#include "domain/entities/document.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <optional>

namespace lirafon {

// A library document as a list holds it. Its two times stay as stored, in milliseconds, until
// the whole document is asked for: making a local time takes a time-zone look-up (glibc checks
// the zone file at each one when TZ is unset, a few microseconds), and a list of thousands of
// documents shows a few dozen. Filtering, searching and sorting read the fields below, which
// make no time. Copies share one document, so a list of them is cheap to copy and reorder.
class ListedDocument
{
public:
    ListedDocument();
    // The document's own times are not read: they are made from the stored milliseconds.
    ListedDocument(Document document, qint64 importedAtMs, std::optional<qint64> lastOpenedAtMs);
    // A document already made, times included.
    explicit ListedDocument(const Document& document);

    // The whole document, its times made on first use.
    const Document& document() const;

    const QString& id() const { return d->document.id; }
    const QString& title() const { return d->document.title; }
    const std::optional<QString>& author() const { return d->document.author; }
    const QString& originalName() const { return d->document.originalName; }
    DocumentCategory category() const { return d->document.category; }
    bool isFavorite() const { return d->document.isFavorite; }
    qint64 charCount() const { return d->document.charCount; }
    qint64 wordCount() const { return d->document.wordCount; }
    qint64 importedAtMs() const { return d->importedAtMs; }
    const std::optional<qint64>& lastOpenedAtMs() const { return d->lastOpenedAtMs; }

    // Every stored value is the same.
    friend bool operator==(const ListedDocument& a, const ListedDocument& b);

private:
    struct Data : QSharedData
    {
        Document document;
        qint64 importedAtMs = 0;
        std::optional<qint64> lastOpenedAtMs;
        bool hasTimes = false;
    };
    QExplicitlySharedDataPointer<Data> d;
};

} // namespace lirafon

Q_DECLARE_TYPEINFO(lirafon::ListedDocument, Q_RELOCATABLE_TYPE);
