// Stands in for the application library under the host program: it has the same entry points,
// a plain child window as its view, and logs one line per event to the file named by
// LIRAFON_STANDIN_LOG. LIRAFON_STANDIN_MODE makes it misbehave or drive the host's window:
//   close        closes the top-level window once it was shown
//   dpi          then sends it a DPI change with a suggested rectangle, and closes it
//   fail-create  makes no engine
//   fail-view    makes an engine without a view

#include "utf16_to_utf8.h"
#include "view_controller_api.h"

#include <cstdio>
#include <string>

struct LirafonViewController
{
    HWND view = nullptr;
    LirafonFrameCallback nextFrame = nullptr;
    void* nextFrameContext = nullptr;
};

namespace {

constexpr wchar_t viewClassName[] = L"LIRAFON_STANDIN_VIEW";
constexpr UINT_PTR frameTimer = 1;
// The rectangle that a DPI change suggests in the dpi mode.
constexpr RECT suggestedRect = {100, 50, 1540, 860};

HHOOK showHook = nullptr;

std::wstring environment(const wchar_t* name)
{
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

void log(const std::string& line)
{
    const std::wstring path = environment(L"LIRAFON_STANDIN_LOG");
    if (path.empty())
        return;
    if (FILE* file = _wfopen(path.c_str(), L"ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

bool inMode(const wchar_t* mode)
{
    return environment(L"LIRAFON_STANDIN_MODE") == mode;
}

std::string titleOf(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return lirafon::host::wideToUtf8(title);
}

std::string rectOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

std::string visibleOf(HWND window)
{
    return IsWindowVisible(window) ? "1" : "0";
}

// Sees every top-level window of this thread become visible, whoever shows it.
LRESULT CALLBACK watchShowing(int code, WPARAM wparam, LPARAM lparam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && sent->message == WM_WINDOWPOSCHANGED && !GetParent(sent->hwnd)) {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(sent->lParam);
        if (position->flags & SWP_SHOWWINDOW)
            log("visible title=" + titleOf(sent->hwnd));
    }
    return CallNextHookEx(showHook, code, wparam, lparam);
}

// The first frame is "drawn" a moment after the host asked for it.
void frameDrawn(LirafonViewController* controller)
{
    const HWND top = GetAncestor(controller->view, GA_ROOT);
    log("frame visible=" + visibleOf(top));
    if (LirafonFrameCallback callback = controller->nextFrame) {
        controller->nextFrame = nullptr;
        callback(controller->nextFrameContext);
    }
    log("shown title=" + titleOf(top) + " rect=" + rectOf(top) + " visible=" + visibleOf(top));
    if (inMode(L"dpi")) {
        RECT suggested = suggestedRect;
        SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        log("moved rect=" + rectOf(top));
    }
    if (inMode(L"close") || inMode(L"dpi"))
        PostMessageW(top, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_TIMER && wparam == frameTimer) {
        KillTimer(window, frameTimer);
        frameDrawn(reinterpret_cast<LirafonViewController*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

HINSTANCE thisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&viewProc), &module);
    return module;
}

HWND createView(LirafonViewController* controller)
{
    WNDCLASSW viewClass = {};
    viewClass.lpfnWndProc = viewProc;
    viewClass.hInstance = thisModule();
    viewClass.lpszClassName = viewClassName;
    RegisterClassW(&viewClass);
    // A child without a parent yet, as an engine makes its view: the host adopts it.
    const HWND view = CreateWindowExW(0, viewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, HWND_MESSAGE,
                                      nullptr, viewClass.hInstance, nullptr);
    SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller));
    return view;
}

} // namespace

extern "C" {

LirafonViewController* lirafon_view_controller_create(const char* const* arguments, int count)
{
    std::string line = "create ";
    for (int i = 0; i < count; ++i)
        line += (i ? "|" : "") + std::string(arguments[i]);
    log(line);
    if (!showHook)
        showHook = SetWindowsHookExW(WH_CALLWNDPROC, watchShowing, nullptr, GetCurrentThreadId());
    if (inMode(L"fail-create"))
        return nullptr;
    auto* controller = new LirafonViewController;
    if (!inMode(L"fail-view"))
        controller->view = createView(controller);
    return controller;
}

void* lirafon_view_controller_window(LirafonViewController* controller)
{
    return controller->view ? controller : nullptr;
}

void lirafon_view_controller_register_plugin(LirafonViewController*, const char* name)
{
    log(std::string("register ") + name);
}

void lirafon_view_controller_destroy(LirafonViewController* controller)
{
    log("destroy");
    if (controller->view)
        DestroyWindow(controller->view);
    delete controller;
}

HWND lirafon_view_controller_native_window(LirafonViewController* controller)
{
    return controller->view;
}

void lirafon_view_controller_on_next_frame(LirafonViewController* controller, LirafonFrameCallback callback,
                                           void* context)
{
    controller->nextFrame = callback;
    controller->nextFrameContext = context;
    SetTimer(controller->view, frameTimer, 50, nullptr);
}

int lirafon_view_controller_handle_top_level_message(LirafonViewController*, HWND, UINT, WPARAM, LPARAM, LRESULT*)
{
    return 0;
}

void lirafon_view_controller_reload_system_fonts(LirafonViewController*) {}
}
