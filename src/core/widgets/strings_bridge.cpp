/*
 * Gives QML the interface texts of the current language. QML gets the look-up methods as function
 * values, which it reads again at each languageChanged and then calls with a key. Changing the
 * language replaces the texts and Qt's catalogues before anything is told to read them again.
 */
#include "core/widgets/strings_bridge.h"

#include <QLocale>
#include <QQmlEngine>

namespace lirafon {

StringsBridge::StringsBridge(QObject* parent)
    : QObject(parent), m_strings(AppLanguages::resolve(std::nullopt, QLocale::system().uiLanguages()))
{
    m_toolkit.install(m_strings.language());
}

void StringsBridge::setLanguage(AppLanguage language)
{
    if (language == m_strings.language())
        return;
    m_strings = AppStrings(language);
    m_toolkit.install(language);
    // Qt's own texts in QML (the Quick dialogs) follow the new catalogues.
    if (auto* engine = qmlEngine(this))
        engine->retranslate();
    // Comes last, since bindings run again during the signal and must already find the new texts.
    emit languageChanged();
}

QString StringsBridge::language() const
{
    return AppLanguages::code(m_strings.language());
}

QJSValue StringsBridge::tr() const
{
    return method("lookUp");
}

QJSValue StringsBridge::plural() const
{
    return method("lookUpPlural");
}

Qt::LayoutDirection StringsBridge::layoutDirection() const
{
    return isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

bool StringsBridge::isRightToLeft() const
{
    return m_strings.language() == AppLanguage::arabic;
}

QString StringsBridge::lookUp(const QString& key, const QVariantMap& params) const
{
    return m_strings.call(key, params);
}

QString StringsBridge::lookUpPlural(const QString& key, qint64 count, const QVariantMap& params) const
{
    return m_strings.plural(key, count, params);
}

QJSValue StringsBridge::method(const char* name) const
{
    // Only a view reads these, so the object is already known to its engine.
    QJSEngine* engine = qjsEngine(this);
    // Without an engine the property reads as undefined.
    if (!engine)
        return QJSValue();
    // The wrapper needs a non-const pointer. Reading the method's name on it as a property yields
    // a function that QML can call.
    return engine->toScriptValue(const_cast<StringsBridge*>(this)).property(QString::fromLatin1(name));
}

} // namespace lirafon
