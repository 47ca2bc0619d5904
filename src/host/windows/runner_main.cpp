#include "command_line_arguments.h"
#include "debug_console.h"
#include "engine_host_window.h"
#include "project_settings.h"

#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

namespace lirafon::host {

namespace {

// The process's command-line arguments after the program name, in UTF-8.
std::vector<std::string> collectCommandLineArguments()
{
    int count = 0;
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::string> arguments = argumentsAfterProgramName(split, count);
    LocalFree(split);
    return arguments;
}

} // namespace

// Opens the window, starts the engine on the application in the folder "data" beside the
// program and runs the message loop until the window is closed: exit code 0, or 1 when the
// window, the engine or its view cannot be made (and no window was shown).
int runnerMain()
{
    // A program started from a console writes to it; one started otherwise writes nowhere
    // unless it is debugged.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        attachDebugConsole();

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    ProjectSettings project = ProjectSettings::besideProgram(L"data");
    project.entrypointArguments = collectCommandLineArguments();

    EngineHostWindow window(project);
    if (!window.openWindow(L"Lirafon", {10, 10}, {1280, 720}))
        return 1;
    window.setQuitWhenDestroyed(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}

} // namespace lirafon::host

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    return lirafon::host::runnerMain();
}
