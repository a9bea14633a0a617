/*
 * Finds the temporary folder, waits on the process clock and starts the running program again.
 */
#include "platform/win32/this_process.h"

#include "base/paths.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace orvik {
namespace {

/// Windows' limit for paths and for environment variables alike, and the zero after it.
constexpr DWORD kLongestText = kLongestWidePath + 1;

} // namespace

std::string GetTempFolder()
{
    std::wstring variable(kLongestText, L'\0');
    // The call returns the length without the terminator, or 0 for an unset variable, which leads
    // to the fallback below.
    variable.resize(GetEnvironmentVariableW(L"TEMP", variable.data(), kLongestText));
    const std::string folder = variable.empty() ? "/tmp" : ToUtf8(variable);
    // Only a forward slash counts as the ending, so C:\Temp becomes C:\Temp/.
    return folder.ends_with('/') ? folder : folder + '/';
}

std::clock_t BusyWaitMs(int milliseconds)
{
    // Lets clock ticks be compared with milliseconds without a conversion.
    static_assert(CLOCKS_PER_SEC == 1000);
    std::clock_t now = std::clock();
    for (const std::clock_t start = now; now - start < milliseconds;)
        now = std::clock();
    return now;
}

unsigned long StartAnotherInstance()
{
    std::wstring program(kLongestText, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), kLongestText));
    // The quotes keep a path with spaces in one piece. CreateProcessW may write to its command
    // line, so this string cannot be const.
    std::wstring commandLine = L'"' + program + L'"';

    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return GetLastError();
    // Closing the handles does not end the new process; keeping them would leak them.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ERROR_SUCCESS;
}

} // namespace orvik
