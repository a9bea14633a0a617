/*
 * Turns a UTF-8 path into an absolute Windows path, through Wine's own converter where there is
 * one and the path starts with a slash, and by plain decoding otherwise.
 */
#include "gui/outside_paths.h"

#include "gui/wide.h"
#include "model/files.h"

#include <cstdlib>
#include <string>

namespace standin {

std::filesystem::path PathFromOutside(std::string_view path)
{
    using WineConversion = wchar_t* (*)(const char* unixPath);
    // Only Wine's kernel32 exports this function; on Windows the lookup gives null.
    const auto convert = reinterpret_cast<WineConversion>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));

    wchar_t* converted =
        convert && path.starts_with('/') ? convert(std::string{path}.c_str()) : nullptr;
    const std::wstring given = converted ? converted : PathFromUtf8(path).wstring();
    // The converter's result lives on the process heap and is the caller's to free; the text was
    // copied above.
    HeapFree(GetProcessHeap(), 0, converted);
    // As Windows makes it absolute: the library's call takes a server's path (\\server\share) for
    // one on the working folder's drive.
    std::wstring absolute(GetFullPathNameW(given.c_str(), 0, nullptr, nullptr), L'\0');
    // The measuring call counts the terminator and this one does not, so the resize cuts it off:
    // for "C:\a", 5 and then 4.
    absolute.resize(GetFullPathNameW(given.c_str(), static_cast<DWORD>(absolute.size()),
                                     absolute.data(), nullptr));
    return absolute.empty() ? std::filesystem::path{given} : std::filesystem::path{absolute};
}

std::filesystem::path PathFromEnvironment(const char* name)
{
    const wchar_t* value = _wgetenv(ToWide(name).c_str());
    // A variable that is set but empty counts as not set.
    return value && *value ? PathFromOutside(ToUtf8(value)) : std::filesystem::path{};
}

} // namespace standin
