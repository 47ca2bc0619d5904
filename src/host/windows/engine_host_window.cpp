#include "engine_host_window.h"

#include "platform_plugins.h"

namespace lirafon::host {

EngineHostWindow::EngineHostWindow(const ProjectSettings& project) : m_project(project) {}

bool EngineHostWindow::onCreate()
{
    if (!Win32Window::onCreate())
        return false;
    // Assigned over any earlier controller, which goes only once the new one exists. The view
    // takes the client area's physical size when it is attached below.
    m_viewController = ViewController::create(m_project);
    if (!m_viewController || !m_viewController->view())
        return false;
    registerPlatformPlugins([this](const char* name) { m_viewController->registerPlugin(name); });
    attachContent(m_viewController->view());
    m_viewController->setNextFrameCallback([this] { reveal(); });
    m_viewController->forceRedraw();
    return true;
}

void EngineHostWindow::onClosing()
{
    m_viewController.reset();
}

LRESULT EngineHostWindow::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (m_viewController) {
        if (const std::optional<LRESULT> result =
                m_viewController->handleTopLevelMessage(window, message, wparam, lparam))
            return *result;
    }
    if (message == WM_FONTCHANGE && m_viewController)
        m_viewController->reloadSystemFonts();
    return Win32Window::handleMessage(window, message, wparam, lparam);
}

} // namespace lirafon::host
