#pragma once

#include <windows.h>

namespace lirafon::host {

// The function a module exports under the name, typed; null when it has none.
template <typename Function>
Function* moduleSymbol(HMODULE module, const char* name)
{
    // Through the generic function type, which every function pointer converts from and to
    // without a cast-function-type warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace lirafon::host
