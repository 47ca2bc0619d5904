/*
 * Connects the host to the engine inside the application library. The create function loads the
 * library, looks up its entry points by name, starts the engine and wraps the controller it
 * returns; later engine calls go through those pointers with m_controller as the first argument.
 * Frame notices come back through the static frameDrawn with the object as context, so the object
 * must stay alive while a notice is pending.
 */
#include "view_controller.h"

#include "module_symbol.h"

#include <utility>
#include <vector>

namespace lirafon::host {

namespace {

// The library is loaded from its absolute path, never looked up through the search order, and
// the libraries it needs come from its own folder or the system's. It stays loaded for the rest
// of the process: the engine may leave code behind (threads, hooks) that outlives its controller.
HMODULE loadApplicationLibrary(const ProjectSettings& project)
{
    return LoadLibraryExW(project.applicationLibrary().c_str(), nullptr,
                          LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

} // namespace

std::unique_ptr<ViewController> ViewController::create(const ProjectSettings& project)
{
    const HMODULE library = loadApplicationLibrary(project);
    if (!library)
        return nullptr;
    EntryPoints entry;
    entry.create = moduleSymbol<decltype(lirafon_view_controller_create)>(library, "lirafon_view_controller_create");
    entry.window = moduleSymbol<decltype(lirafon_view_controller_window)>(library, "lirafon_view_controller_window");
    entry.registerPlugin = moduleSymbol<decltype(lirafon_view_controller_register_plugin)>(
        library, "lirafon_view_controller_register_plugin");
    entry.destroy = moduleSymbol<decltype(lirafon_view_controller_destroy)>(library, "lirafon_view_controller_destroy");
    entry.nativeWindow =
        moduleSymbol<decltype(lirafon_view_controller_native_window)>(library, "lirafon_view_controller_native_window");
    entry.onNextFrame =
        moduleSymbol<decltype(lirafon_view_controller_on_next_frame)>(library, "lirafon_view_controller_on_next_frame");
    entry.handleTopLevelMessage = moduleSymbol<decltype(lirafon_view_controller_handle_top_level_message)>(
        library, "lirafon_view_controller_handle_top_level_message");
    entry.reloadSystemFonts = moduleSymbol<decltype(lirafon_view_controller_reload_system_fonts)>(
        library, "lirafon_view_controller_reload_system_fonts");
    // Only these five are required. The other three may stay null, so each must be tested before
    // it is called.
    if (!entry.create || !entry.window || !entry.registerPlugin || !entry.destroy || !entry.nativeWindow)
        return nullptr;

    // The pointers borrow the strings held by project, which must stay unchanged until the create
    // call returns.
    std::vector<const char*> arguments;
    for (const std::string& argument : project.entrypointArguments)
        arguments.push_back(argument.c_str());
    LirafonViewController* controller = entry.create(arguments.data(), static_cast<int>(arguments.size()));
    if (!controller)
        return nullptr;
    return std::unique_ptr<ViewController>(new ViewController(entry, controller));
}

ViewController::ViewController(const EntryPoints& entryPoints, LirafonViewController* controller)
    : m_entryPoints(entryPoints), m_controller(controller)
{
    // Without a window object m_view stays null, which EngineHostWindow::onCreate treats as
    // failure; the controller is still owned here and destroyed with this object.
    if (m_entryPoints.window(m_controller))
        m_view = m_entryPoints.nativeWindow(m_controller);
}

ViewController::~ViewController()
{
    m_entryPoints.destroy(m_controller);
}

void ViewController::registerPlugin(const char* name)
{
    m_entryPoints.registerPlugin(m_controller, name);
}

void ViewController::setNextFrameCallback(std::function<void()> callback)
{
    // Stored before the request, because frameDrawn takes the callback from m_nextFrame, and in
    // the fallback below it runs at once.
    m_nextFrame = std::move(callback);
    if (m_entryPoints.onNextFrame)
        m_entryPoints.onNextFrame(m_controller, &ViewController::frameDrawn, this);
    else
        frameDrawn(this);
}

void ViewController::frameDrawn(void* context)
{
    auto* self = static_cast<ViewController*>(context);
    // Empties m_nextFrame before the call, so a callback runs at most once and may itself set a
    // new one without losing it.
    if (const std::function<void()> callback = std::exchange(self->m_nextFrame, nullptr))
        callback();
}

void ViewController::forceRedraw()
{
    // Needs a view: given a null window, InvalidateRect would invalidate every window on the
    // desktop. EngineHostWindow::onCreate checks view() before it gets here.
    InvalidateRect(m_view, nullptr, FALSE);
}

std::optional<LRESULT> ViewController::handleTopLevelMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    LRESULT result = 0;
    // The result counts only when the entry point returns non-zero; nullopt tells the caller to
    // handle the message itself.
    if (m_entryPoints.handleTopLevelMessage &&
        m_entryPoints.handleTopLevelMessage(m_controller, window, message, wparam, lparam, &result))
        return result;
    return std::nullopt;
}

void ViewController::reloadSystemFonts()
{
    if (m_entryPoints.reloadSystemFonts)
        m_entryPoints.reloadSystemFonts(m_controller);
}

} // namespace lirafon::host
