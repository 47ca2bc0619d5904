#pragma once

// The C interface of the application library (data\app.so) as the Windows host program drives
// it. The first four entry points are the ones the Linux host uses, with the same names and
// arguments. The others give what a Win32 window needs of the engine: its view's native window
// is required; without any other one the host does without it (the window shows as soon as the
// view is attached, no top-level message reaches the engine, fonts are not reloaded).

#include <windows.h>

#ifdef LIRAFON_VIEW_CONTROLLER_EXPORTS
#define LIRAFON_VIEW_CONTROLLER_API __declspec(dllexport)
#else
#define LIRAFON_VIEW_CONTROLLER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LirafonViewController LirafonViewController;

// Makes the engine and its view, running the application's start-up. The arguments are the
// command line after the program name, in UTF-8. Null when the engine cannot be made.
LIRAFON_VIEW_CONTROLLER_API LirafonViewController* lirafon_view_controller_create(const char* const* arguments,
                                                                                  int count);
// The engine's window object of the view; null when the view could not be made.
LIRAFON_VIEW_CONTROLLER_API void* lirafon_view_controller_window(LirafonViewController* controller);
// Registers one native plugin under its registration name.
LIRAFON_VIEW_CONTROLLER_API void lirafon_view_controller_register_plugin(LirafonViewController* controller,
                                                                         const char* name);
// Shuts the view and its engine down (the application's tear-down) and frees the controller.
LIRAFON_VIEW_CONTROLLER_API void lirafon_view_controller_destroy(LirafonViewController* controller);

// The view's native window, which the host makes a child of its own window; null when there
// is none.
LIRAFON_VIEW_CONTROLLER_API HWND lirafon_view_controller_native_window(LirafonViewController* controller);

typedef void (*LirafonFrameCallback)(void* context);
// Calls callback(context) once, on the UI thread, when the view's next frame has been drawn,
// also while the host's window is still hidden.
LIRAFON_VIEW_CONTROLLER_API void lirafon_view_controller_on_next_frame(LirafonViewController* controller,
                                                                       LirafonFrameCallback callback, void* context);

// Offers a message of the host's top-level window to the engine and its plugins before the host
// handles it: non-zero when they handled it, with its result in *result.
LIRAFON_VIEW_CONTROLLER_API int lirafon_view_controller_handle_top_level_message(LirafonViewController* controller,
                                                                                 HWND window, UINT message,
                                                                                 WPARAM wparam, LPARAM lparam,
                                                                                 LRESULT* result);

// Makes the engine read the system's fonts again (they changed).
LIRAFON_VIEW_CONTROLLER_API void lirafon_view_controller_reload_system_fonts(LirafonViewController* controller);

#ifdef __cplusplus
}
#endif
