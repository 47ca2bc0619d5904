#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The library's fixed texts and choices for QML, as the singleton `LibraryLabels`. Formats and
// categories go by their member names; the choices' labels are interface-string keys:
//     text: LibraryLabels.tileSubtitle(author, format, wordCount, progress)
//     Repeater { model: LibraryLabels.filters; ChoiceChip { text: Strings.tr(modelData.labelKey) } }
class LibraryLabelsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryLabels)
    QML_SINGLETON
    // { name, code, description, icon } of every format, in order.
    Q_PROPERTY(QVariantList formats READ formats CONSTANT)
    // { name, labelKey } of the filters, the sorts and the categories, each in order.
    Q_PROPERTY(QVariantList filters READ filters CONSTANT)
    Q_PROPERTY(QVariantList sorts READ sorts CONSTANT)
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)

public:
    using QObject::QObject;

    QVariantList formats() const;
    QVariantList filters() const;
    QVariantList sorts() const;
    QVariantList categories() const;

    // `author` "" when the document has none.
    Q_INVOKABLE QString tileSubtitle(const QString& author, const QString& format, qint64 wordCount,
                                     double progress) const;
    Q_INVOKABLE QString formatIcon(const QString& format) const;
    Q_INVOKABLE QString formatCode(const QString& format) const;
    Q_INVOKABLE QString formatLabel(const QString& format) const;
    // The interface-string key of the category's singular label.
    Q_INVOKABLE QString categoryKey(const QString& category) const;
};

} // namespace lirafon
