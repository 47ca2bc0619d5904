/*
 * Keeps the appearance and language in memory, read from the preferences at construction and on
 * reload. The entry points taking a string turn it into a value and go through the same setters as
 * C++ callers.
 */
#include "features/settings/appearance_controller.h"

#include "core/utils/guarded_task.h"
#include "data/services/preferences_service.h"

namespace lirafon {

AppearanceController::AppearanceController(PreferencesService& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
    // Nothing can be connected to a controller still being built, so no signal is sent.
    read();
}

QString AppearanceController::languageCode() const
{
    return m_language ? AppLanguages::code(*m_language) : QString();
}

void AppearanceController::setMode(AppearanceMode mode)
{
    if (mode == m_mode)
        return;
    // The member changes before the signal, so that a handler reading the property gets the new
    // mode.
    m_mode = mode;
    emit changed();
    m_preferences.writeAppearance(mode);
}

void AppearanceController::setLanguage(std::optional<AppLanguage> language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit changed();
    m_preferences.writeLanguage(language ? std::optional<QString>(AppLanguages::code(*language)) : std::nullopt);
}

void AppearanceController::reload()
{
    read();
    emit changed();
}

void AppearanceController::setModeByName(const QString& name)
{
    callGuarded([&] {
        // A name that matches no mode leaves the current one in place.
        if (const std::optional<AppearanceMode> mode = enumFromName<AppearanceMode>(name))
            setMode(*mode);
    });
}

void AppearanceController::setLanguageByCode(const QString& code)
{
    callGuarded([&] { setLanguage(code.isEmpty() ? std::nullopt : AppLanguages::fromCode(code)); });
}

void AppearanceController::read()
{
    m_mode = m_preferences.readAppearance();
    m_language = AppLanguages::fromCode(m_preferences.readLanguage());
}

} // namespace lirafon
