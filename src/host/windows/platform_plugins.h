#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace lirafon::host {

// The registration names of the native plugins, in the order they are registered: file
// selection, text-to-speech, audio recording, the SQLite library.
inline constexpr std::array<std::string_view, 4> platformPlugins = {"file_selector", "text_to_speech", "audio_recorder",
                                                                    "sqlite"};

// Registers every native plugin, in order, through the engine's registration of one name.
void registerPlatformPlugins(const std::function<void(const char* name)>& registerPlugin);

} // namespace lirafon::host
