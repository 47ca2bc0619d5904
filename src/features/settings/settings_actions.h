#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

class AppRouter;
class PreferencesService;

// What the settings screen does beyond the appearance, as an element of the screen.
class SettingsActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    SettingsActions(PreferencesService& preferences, AppRouter& router, QObject* parent = nullptr);
    // Over the application's preferences and router.
    explicit SettingsActions(QObject* parent = nullptr);

    // Forgets that the introduction was seen and shows it; every location leads back to it until
    // it is finished again.
    Q_INVOKABLE void replayIntroduction();

private:
    PreferencesService& m_preferences;
    AppRouter& m_router;
};

} // namespace lirafon
