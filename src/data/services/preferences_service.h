#pragma once

#include "data/models/appearance_mode.h"
#include "data/models/reading_settings.h"
#include "data/models/speech_settings.h"
#include "data/services/preferences_store.h"
#include "domain/entities/duration.h"

#include <QString>
#include <optional>

namespace lirafon {

// Typed access to the application's preferences: onboarding, language, appearance, speech and
// reading settings, the daily listening goal. Reads return at once from the loaded values;
// writes go to the file before they return.
class PreferencesService
{
public:
    explicit PreferencesService(PreferencesStore store) : m_store(std::move(store)) {}

    // Loads the preferences file; an unreadable file throws (the start-up shows its failure page).
    static PreferencesService create()
    {
        return PreferencesService(PreferencesStore::load(PreferencesStore::defaultPath()));
    }

    bool hasCompletedOnboarding() const;
    void markOnboardingCompleted();
    void resetOnboarding();

    // An interface language code, or none to follow the system.
    std::optional<QString> readLanguage() const;
    void writeLanguage(const std::optional<QString>& code);

    // An absent or unknown name gives the system appearance.
    AppearanceMode readAppearance() const;
    void writeAppearance(AppearanceMode mode);

    // Absent or unreadable settings give the defaults.
    SpeechSettings readSpeechSettings() const;
    void writeSpeechSettings(const SpeechSettings& settings);
    ReadingSettings readReadingSettings() const;
    void writeReadingSettings(const ReadingSettings& settings);

    // Whole minutes within [minGoalMinutes, maxGoalMinutes]; 15 minutes when none is stored.
    Duration readDailyGoal() const;
    void writeDailyGoal(Duration goal);

    // Removes every preference.
    void clear() { m_store.clear(); }

    static constexpr qint64 defaultGoalMinutes = 15;
    static constexpr qint64 minGoalMinutes = 5;
    static constexpr qint64 maxGoalMinutes = 240;

private:
    PreferencesStore m_store;
};

} // namespace lirafon
