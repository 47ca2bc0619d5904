#pragma once

#include "project_settings.h"
#include "view_controller_api.h"

#include <functional>
#include <memory>
#include <optional>

namespace lirafon::host {

// The engine's view controller, reached through the application library's C interface.
class ViewController
{
public:
    // Loads the application library from the project folder and makes the engine and its view,
    // which runs the application's start-up with the entry-point arguments. Null when the
    // library, one of its required entry points or the engine cannot be had.
    static std::unique_ptr<ViewController> create(const ProjectSettings& project);

    // Shuts the view and its engine down.
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The view's native window; null when the engine has no view.
    HWND view() const { return m_view; }

    void registerPlugin(const char* name);
    // Calls the callback when the view's next frame has been drawn; at once when the engine
    // cannot tell.
    void setNextFrameCallback(std::function<void()> callback);
    // Asks the view to draw again, so that a frame comes.
    void forceRedraw();
    // The result when the engine or a plugin handled the top-level window's message.
    std::optional<LRESULT> handleTopLevelMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void reloadSystemFonts();

private:
    struct EntryPoints
    {
        decltype(&lirafon_view_controller_create) create = nullptr;
        decltype(&lirafon_view_controller_window) window = nullptr;
        decltype(&lirafon_view_controller_register_plugin) registerPlugin = nullptr;
        decltype(&lirafon_view_controller_destroy) destroy = nullptr;
        decltype(&lirafon_view_controller_native_window) nativeWindow = nullptr;
        decltype(&lirafon_view_controller_on_next_frame) onNextFrame = nullptr;
        decltype(&lirafon_view_controller_handle_top_level_message) handleTopLevelMessage = nullptr;
        decltype(&lirafon_view_controller_reload_system_fonts) reloadSystemFonts = nullptr;
    };

    ViewController(const EntryPoints& entryPoints, LirafonViewController* controller);
    static void frameDrawn(void* context);

    EntryPoints m_entryPoints;
    LirafonViewController* m_controller;
    HWND m_view = nullptr;
    std::function<void()> m_nextFrame;
};

} // namespace lirafon::host
