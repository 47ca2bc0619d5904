#include "dpi_scaling.h"

namespace lirafon::host {

int scaleForDpi(int logicalPixels, unsigned dpi) noexcept
{
    // In whole numbers, so that no rounding of dpi / 96 can cost a pixel; the division truncates.
    return static_cast<int>(static_cast<long long>(logicalPixels) * dpi / baseDpi);
}

} // namespace lirafon::host
