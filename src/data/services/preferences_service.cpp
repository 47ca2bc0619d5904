/*
 * Maps typed preferences onto a key-value store, one key for each. Nothing is cached, so a read
 * asks the store again. Speech and reading settings are each one string that their own type
 * encodes and decodes, and the daily goal is held to its range in both directions.
 */
#include "data/services/preferences_service.h"

#include <QStringLiteral>
#include <algorithm>

namespace lirafon {

namespace {

// These keys are part of the stored data: under a changed key, the value saved before is no longer
// found and the read falls back as if nothing had been set.
const QString onboardingKey = QStringLiteral("onboarding_completed");
const QString languageKey = QStringLiteral("language");
const QString appearanceKey = QStringLiteral("theme_mode");
const QString speechKey = QStringLiteral("speech_settings");
const QString readingKey = QStringLiteral("reading_settings");
const QString dailyGoalKey = QStringLiteral("daily_goal_minutes");

qint64 clampGoal(qint64 minutes)
{
    return std::clamp(minutes, PreferencesService::minGoalMinutes, PreferencesService::maxGoalMinutes);
}

} // namespace

bool PreferencesService::hasCompletedOnboarding() const
{
    return m_store.boolValue(onboardingKey).value_or(false);
}

void PreferencesService::markOnboardingCompleted()
{
    m_store.setBool(onboardingKey, true);
}

void PreferencesService::resetOnboarding()
{
    // An absent key reads as false, so removing it is enough to show onboarding as not completed.
    m_store.remove(onboardingKey);
}

std::optional<QString> PreferencesService::readLanguage() const
{
    return m_store.stringValue(languageKey);
}

// No code removes the key, so that readLanguage gives back nullopt and not an empty string.
void PreferencesService::writeLanguage(const std::optional<QString>& code)
{
    if (code)
        m_store.setString(languageKey, *code);
    else
        m_store.remove(languageKey);
}

AppearanceMode PreferencesService::readAppearance() const
{
    // A missing value is passed on as it is, which leaves the choice of mode for it to
    // fromStorage.
    return fromStorage<AppearanceMode>(m_store.stringValue(appearanceKey));
}

void PreferencesService::writeAppearance(AppearanceMode mode)
{
    // The mode is stored by name, so its text must stay one that fromStorage can read back.
    m_store.setString(appearanceKey, enumName(mode));
}

SpeechSettings PreferencesService::readSpeechSettings() const
{
    const std::optional<QString> stored = m_store.stringValue(speechKey);
    return stored ? SpeechSettings::decode(*stored) : SpeechSettings();
}

void PreferencesService::writeSpeechSettings(const SpeechSettings& settings)
{
    m_store.setString(speechKey, settings.encode());
}

ReadingSettings PreferencesService::readReadingSettings() const
{
    const std::optional<QString> stored = m_store.stringValue(readingKey);
    return stored ? ReadingSettings::decode(*stored) : ReadingSettings();
}

void PreferencesService::writeReadingSettings(const ReadingSettings& settings)
{
    m_store.setString(readingKey, settings.encode());
}

Duration PreferencesService::readDailyGoal() const
{
    // Clamped on reading as well, so a stored number outside the range still gives a goal within
    // it.
    return std::chrono::minutes(clampGoal(m_store.intValue(dailyGoalKey).value_or(defaultGoalMinutes)));
}

// Truncation comes before the clamp: 25 minutes 50 seconds becomes 25 minutes, which is then held
// to the range.
void PreferencesService::writeDailyGoal(Duration goal)
{
    // Whole minutes, the remainder dropped.
    m_store.setInt(dailyGoalKey, clampGoal(std::chrono::duration_cast<std::chrono::minutes>(goal).count()));
}

} // namespace lirafon
