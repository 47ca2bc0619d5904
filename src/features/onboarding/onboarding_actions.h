#pragma once

#include <QObject>

namespace lirafon {

class AppRouter;
class PreferencesService;

// What the introduction does when it ends: remember that it was seen, then open the home tab.
class OnboardingActions : public QObject
{
    Q_OBJECT

public:
    OnboardingActions(PreferencesService& preferences, AppRouter& router, QObject* parent = nullptr);
    Q_INVOKABLE void finish();

private:
    PreferencesService& m_preferences;
    AppRouter& m_router;
};

} // namespace lirafon
