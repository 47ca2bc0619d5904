#pragma once

#include "core/i18n/app_strings.h"
#include "core/i18n/toolkit_translations.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The interface texts for QML, in the language shown.
//
// Views use exactly one pattern:
//     text: Strings.tr("player.title")
//     text: Strings.tr("library.noMatch", { query: field.text })
//     text: Strings.plural("files.count", count)
// `tr` and `plural` are function-valued properties that notify on every language change, so each
// binding that calls them is evaluated again in the new language.
class StringsBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Strings)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QJSValue tr READ tr NOTIFY languageChanged)
    Q_PROPERTY(QJSValue plural READ plural NOTIFY languageChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY languageChanged)
    Q_PROPERTY(bool isRightToLeft READ isRightToLeft NOTIFY languageChanged)

public:
    // Starts in the language the system prefers (French when it prefers none of ours).
    explicit StringsBridge(QObject* parent = nullptr);

    const AppStrings& strings() const { return m_strings; }
    // Switches the texts, Qt's own catalogues and the layout direction.
    void setLanguage(AppLanguage language);

    QString language() const;
    QJSValue tr() const;
    QJSValue plural() const;
    Qt::LayoutDirection layoutDirection() const;
    bool isRightToLeft() const;

    // Reached only through `tr` and `plural`: a direct call would not follow language changes.
    Q_INVOKABLE QString lookUp(const QString& key, const QVariantMap& params = {}) const;
    Q_INVOKABLE QString lookUpPlural(const QString& key, qint64 count, const QVariantMap& params = {}) const;

signals:
    void languageChanged();

private:
    QJSValue method(const char* name) const;

    AppStrings m_strings;
    ToolkitTranslations m_toolkit;
};

} // namespace lirafon
