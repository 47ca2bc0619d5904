#pragma once

#include <chrono>

namespace lirafon {

// A signed span of time with microsecond resolution.
using Duration = std::chrono::microseconds;

} // namespace lirafon
