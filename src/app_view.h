#pragma once

#include <QQmlApplicationEngine>
#include <functional>
#include <memory>

class QQuickWindow;

namespace lirafon {

class Clock;
class LirafonApp;
class SystemWarmUp;
class SpeechEngine;
class TextRecognizer;

// The application's view: start-up, the engine with its window, and the root behind it.
class AppView
{
public:
    // What the application runs on; the program takes the defaults (the system clock and the
    // platform's speech engine), tests their fakes.
    struct Options
    {
        Clock* clock = nullptr;
        std::function<std::unique_ptr<SpeechEngine>()> speechEngine;
        std::function<std::unique_ptr<TextRecognizer>()> recognizer;
    };

    // Opens storage and the audio session and loads the window; when storage cannot be opened,
    // the window shows the start-up failure page and nothing else is made. None when no window
    // could be made.
    static std::unique_ptr<AppView> create();
    static std::unique_ptr<AppView> create(Options options);
    // The application is detached first (the reading stops and is stored), then taken down.
    ~AppView();

    QQuickWindow* window() const { return m_window; }
    // None on the start-up failure page.
    LirafonApp* app() const { return m_app.get(); }
    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    AppView() = default;
    void start(Options options);

    // The libraries set up beside the start; last to go.
    std::unique_ptr<SystemWarmUp> m_warmUp;
    // Declared before the engine so that the view tree goes first at tear-down.
    std::unique_ptr<LirafonApp> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace lirafon
