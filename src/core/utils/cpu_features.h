#pragma once

namespace lirafon {

// Whether the processor has SSSE3 (its byte shuffle above all), which the text decoders use
// where it is; the build itself assumes no more than SSE2.
inline bool hasSsse3() noexcept
{
#if defined(__SSE2__)
    static const bool supported = __builtin_cpu_supports("ssse3");
    return supported;
#else
    return false;
#endif
}

} // namespace lirafon
