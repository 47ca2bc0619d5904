#pragma once

namespace lirafon::host {

// Opens a console of the program's own and sends standard output and error to it; does nothing
// when no console can be allocated.
void attachDebugConsole();

} // namespace lirafon::host
