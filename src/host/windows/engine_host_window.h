#pragma once

#include "project_settings.h"
#include "view_controller.h"
#include "win32_window.h"

#include <memory>

namespace lirafon::host {

// The top-level window that hosts the engine's view: it starts the engine when it is created,
// shows itself when the first frame is drawn and shuts the engine down when it is destroyed.
class EngineHostWindow : public Win32Window
{
public:
    explicit EngineHostWindow(const ProjectSettings& project);

protected:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool onCreate() override;
    void onClosing() override;

private:
    const ProjectSettings m_project;
    // Released before the base class closes the window, as members go before their base.
    std::unique_ptr<ViewController> m_viewController;
};

} // namespace lirafon::host
