#pragma once

#include <QQmlApplicationEngine>
#include <memory>

class QQuickWindow;

namespace lirafon {

class LirafonApp;

// The application's view: start-up, the engine with its window, and the root behind it.
class AppView
{
public:
    // Opens storage and the audio session and loads the window; when storage cannot be opened,
    // the window shows the start-up failure page and nothing else is made. None when no window
    // could be made.
    static std::unique_ptr<AppView> create();
    ~AppView();

    QQuickWindow* window() const { return m_window; }
    // None on the start-up failure page.
    LirafonApp* app() const { return m_app.get(); }
    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    AppView() = default;
    void start();

    // Declared before the engine so that the view tree goes first at tear-down.
    std::unique_ptr<LirafonApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace lirafon
