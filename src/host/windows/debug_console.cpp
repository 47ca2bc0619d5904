#include "debug_console.h"

#include <cstdio>
#include <io.h>
#include <iostream>
#include <windows.h>

namespace lirafon::host {

void attachDebugConsole()
{
    if (!AllocConsole())
        return;
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    // The application library brings its own runtime and loads only when the window creates the
    // view, after this: its streams start on the console already.
}

} // namespace lirafon::host
