#pragma once

#include "core/i18n/app_language.h"
#include "data/models/appearance_mode.h"

#include <QObject>
#include <optional>

namespace lirafon {

class PreferencesService;

// The chosen appearance and interface language, kept in the preferences. The application
// view follows it: the theme takes the mode, the strings the language.
class AppearanceController : public QObject
{
    Q_OBJECT
    // "system", "light", "dark" or "sepia".
    Q_PROPERTY(QString mode READ modeName NOTIFY changed)
    // The chosen language's code, or "" when the interface follows the system.
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)

public:
    explicit AppearanceController(PreferencesService& preferences, QObject* parent = nullptr);

    AppearanceMode mode() const { return m_mode; }
    std::optional<AppLanguage> language() const { return m_language; }
    QString modeName() const { return enumName(m_mode); }
    QString languageCode() const;

    // A different mode is shown at once, then stored.
    void setMode(AppearanceMode mode);
    // A different language (none: follow the system) is shown at once, then stored.
    void setLanguage(std::optional<AppLanguage> language);
    // Reads both again from the preferences, as after deleting everything; always notifies.
    Q_INVOKABLE void reload();

    Q_INVOKABLE void setModeByName(const QString& name);
    Q_INVOKABLE void setLanguageByCode(const QString& code);

signals:
    void changed();

private:
    void read();

    PreferencesService& m_preferences;
    AppearanceMode m_mode = AppearanceMode::system;
    std::optional<AppLanguage> m_language;
};

} // namespace lirafon
