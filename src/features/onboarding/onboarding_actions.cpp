#include "features/onboarding/onboarding_actions.h"

#include "app.h"
#include "core/utils/guarded_task.h"
#include "data/services/preferences_service.h"
#include "router/app_router.h"

#include <QQmlEngine>

namespace lirafon {

OnboardingActions::OnboardingActions(PreferencesService& preferences, AppRouter& router, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_router(router)
{}

OnboardingActions* OnboardingActions::create(QQmlEngine* engine, QJSEngine*)
{
    LirafonApp& app = LirafonApp::current();
    // Owned by the engine: it lives exactly as long as the views that call it.
    return new OnboardingActions(app.preferences(), *app.router(), engine);
}

void OnboardingActions::finish()
{
    callGuarded([this] {
        m_preferences.markOnboardingCompleted();
        m_router.go(u"/home"_qs);
    });
}

} // namespace lirafon
