/*
 * Replays the introduction by resetting its stored state and then navigating, both in one guarded
 * call.
 */
#include "features/settings/settings_actions.h"

#include "core/utils/guarded_task.h"
#include "data/services/preferences_service.h"
#include "router/app_router.h"

namespace lirafon {

SettingsActions::SettingsActions(PreferencesService& preferences, AppRouter& router, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_router(router)
{}

void SettingsActions::replayIntroduction()
{
    callGuarded([this] {
        // The reset comes first: if it throws, the navigation is skipped.
        m_preferences.resetOnboarding();
        m_router.go(u"/onboarding"_qs);
    });
}

} // namespace lirafon
