/*
 * Ends the introduction by storing that it was completed and then going to the home route.
 */
#include "features/onboarding/onboarding_actions.h"

#include "core/utils/guarded_task.h"
#include "data/services/preferences_service.h"
#include "router/app_router.h"

namespace lirafon {

OnboardingActions::OnboardingActions(PreferencesService& preferences, AppRouter& router, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_router(router)
{}

void OnboardingActions::finish()
{
    callGuarded([this] {
        // Comes first: if it throws, the navigation is skipped.
        m_preferences.markOnboardingCompleted();
        m_router.go(u"/home"_qs);
    });
}

} // namespace lirafon
