/*
 * Answers the settings screens' questions about the build, the palettes and the languages. It
 * keeps no state of its own: an answer is worked out at each call from the argument or the build's
 * constants. Languages cross to QML as codes, an empty string standing for none.
 */
#include "features/settings/settings_views.h"

#include "features/settings/about_build.h"
#include "features/settings/language_choice.h"

#include <QVariantMap>

namespace lirafon {

QString SettingsViews::version() const
{
    return AboutBuild::current().version;
}

QString SettingsViews::maker() const
{
    return AboutBuild::current().maker();
}

QString SettingsViews::makerAddress() const
{
    return AboutBuild::current().makerAddress;
}

AppPalette SettingsViews::paletteOf(const QString& mode) const
{
    if (mode == u"dark")
        return AppPalette::dark();
    if (mode == u"sepia")
        return AppPalette::sepia();
    // The name "system" ends here too, since it matches neither test above.
    return AppPalette::light();
}

QVariantList SettingsViews::languageEntries(const QString& currentCode) const
{
    const std::optional<AppLanguage> current =
        currentCode.isEmpty() ? std::nullopt : AppLanguages::fromCode(currentCode);
    QVariantList entries;
    // For an empty code the first entry is { "", "", false } and the language entries are all
    // enabled.
    for (const LanguageChoice& choice : languageChoices(current)) {
        entries.append(QVariantMap{
            {u"code"_qs, choice.language ? AppLanguages::code(*choice.language) : QString()},
            {u"nativeName"_qs, choice.language ? AppLanguages::nativeName(*choice.language) : QString()},
            {u"enabled"_qs, choice.enabled},
        });
    }
    return entries;
}

QString SettingsViews::nativeName(const QString& code) const
{
    const std::optional<AppLanguage> language = code.isEmpty() ? std::nullopt : AppLanguages::fromCode(code);
    // An empty code and one that fromCode gives no language for get the same empty answer.
    return language ? AppLanguages::nativeName(*language) : QString();
}

} // namespace lirafon
