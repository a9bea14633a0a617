#include "gui/outside_paths.h"

#include "gui/wide.h"
#include "model/files.h"

#include <cstdlib>
#include <string>

namespace standin {

std::filesystem::path PathFromOutside(std::string_view path)
{
    using WineConversion = wchar_t* (*)(const char* unixPath);
    const auto convert = reinterpret_cast<WineConversion>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));

    wchar_t* converted =
        convert && path.starts_with('/') ? convert(std::string{path}.c_str()) : nullptr;
    const std::filesystem::path result = converted ? converted : PathFromUtf8(path);
    HeapFree(GetProcessHeap(), 0, converted);
    return std::filesystem::absolute(result);
}

std::filesystem::path PathFromEnvironment(const char* name)
{
    const wchar_t* value = _wgetenv(ToWide(name).c_str());
    return value && *value ? PathFromOutside(ToUtf8(value)) : std::filesystem::path{};
}

} // namespace standin
