#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace lirafon {

class AppRouter;
class PreferencesService;

// What the introduction does when it ends: remember that it was seen, then open the home tab.
class OnboardingActions : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Onboarding)
    QML_SINGLETON

public:
    OnboardingActions(PreferencesService& preferences, AppRouter& router, QObject* parent = nullptr);
    static OnboardingActions* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE void finish();

private:
    PreferencesService& m_preferences;
    AppRouter& m_router;
};

} // namespace lirafon
