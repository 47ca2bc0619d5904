/*
 * Gives QML the library's enumerations as lists and its labels as strings. The list methods walk
 * an enumeration by index and make one map per member, holding the name that QML hands back later
 * and the key or texts it shows. The string methods go the other way: they turn such a name into
 * its enum value with `fromStorage`, then ask the label helpers for the text. The object has no
 * fields, so each call builds its result anew.
 */
#include "features/library/library_labels_bridge.h"

#include "domain/entities/document.h"
#include "features/library/document_labels.h"
#include "features/library/library_listing.h"

#include <QVariantMap>

namespace lirafon {

namespace {

// Shared by the methods that take a format name, so they all treat an unknown name alike.
DocumentFormat formatNamed(const QString& name)
{
    return fromStorage<DocumentFormat>(QStringView(name));
}

// Every member of the enumeration with its name and label key, in order.
template <typename E>
QVariantList choices()
{
    QVariantList list;
    for (std::size_t i = 0; i < enumCount<E>(); ++i) {
        // Needs enumerators that count up from 0 without gaps: index 1 of LibraryFilter is
        // `novels`. An explicit value in the enumeration would break the match with its name.
        const E member = static_cast<E>(i);
        // `labelKey` is picked by overload on E, so an enumeration listed here needs its own.
        list.append(QVariantMap{{u"name"_qs, enumName(member)}, {u"labelKey"_qs, labelKey(member)}});
    }
    return list;
}

} // namespace

QVariantList LibraryLabelsBridge::formats() const
{
    QVariantList list;
    for (std::size_t i = 0; i < enumCount<DocumentFormat>(); ++i) {
        const auto format = static_cast<DocumentFormat>(i);
        list.append(QVariantMap{{u"name"_qs, enumName(format)},
                                {u"code"_qs, DocumentFormats::code(format)},
                                {u"description"_qs, DocumentFormats::description(format)},
                                {u"icon"_qs, DocumentLabels::formatIcon(format)}});
    }
    return list;
}

QVariantList LibraryLabelsBridge::filters() const
{
    return choices<LibraryFilter>();
}

QVariantList LibraryLabelsBridge::sorts() const
{
    return choices<LibrarySort>();
}

QVariantList LibraryLabelsBridge::categories() const
{
    return choices<DocumentCategory>();
}

QString LibraryLabelsBridge::tileSubtitle(const QString& author, const QString& format, qint64 wordCount,
                                          double progress) const
{
    // An empty author means none here, since the label helper takes an optional.
    const std::optional<QString> given = author.isEmpty() ? std::nullopt : std::optional<QString>(author);
    return DocumentLabels::tileSubtitle(given, formatNamed(format), wordCount, progress);
}

QString LibraryLabelsBridge::formatIcon(const QString& format) const
{
    return DocumentLabels::formatIcon(formatNamed(format));
}

QString LibraryLabelsBridge::formatCode(const QString& format) const
{
    return DocumentFormats::code(formatNamed(format));
}

QString LibraryLabelsBridge::formatLabel(const QString& format) const
{
    return DocumentFormats::label(formatNamed(format));
}

QString LibraryLabelsBridge::categoryKey(const QString& category) const
{
    return labelKey(fromStorage<DocumentCategory>(QStringView(category)));
}

} // namespace lirafon
