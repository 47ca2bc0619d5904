#include "platform_plugins.h"

namespace lirafon::host {

void registerPlatformPlugins(const std::function<void(const char* name)>& registerPlugin)
{
    // The names are literals, so their data is zero-terminated.
    for (std::string_view name : platformPlugins)
        registerPlugin(name.data());
}

} // namespace lirafon::host
