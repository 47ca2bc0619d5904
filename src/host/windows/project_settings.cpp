/*
 * Builds the settings from where the program itself lies, not from the current directory, so the
 * project folder is found however the program was started.
 */
#include "project_settings.h"

#include <windows.h>

namespace lirafon::host {

namespace {

// The full path of the running executable, however long it is.
std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A cut path returns the buffer's full size, so only a smaller length is complete;
        // otherwise the buffer doubles, 260 to 520.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

ProjectSettings ProjectSettings::besideProgram(const std::wstring& folderName)
{
    std::wstring directory = executablePath();
    directory.resize(directory.find_last_of(L"\\/") + 1);
    return ProjectSettings{directory + folderName, {}};
}

std::wstring ProjectSettings::applicationLibrary() const
{
    return folder + L"\\app.so";
}

} // namespace lirafon::host
