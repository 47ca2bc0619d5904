#pragma once

#include <string>
#include <vector>

namespace lirafon::host {

// Where the engine finds the application and what its entry point receives.
struct ProjectSettings
{
    // The project folder, absolute: the engine's assets, the ICU data file and app.so.
    std::wstring folder;
    // The command-line arguments after the program name, in UTF-8.
    std::vector<std::string> entrypointArguments;

    // The settings for the folder of that name beside the program's executable.
    static ProjectSettings besideProgram(const std::wstring& folderName);

    // The absolute path of the application library.
    std::wstring applicationLibrary() const;
};

} // namespace lirafon::host
