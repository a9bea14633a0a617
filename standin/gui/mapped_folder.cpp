#include "gui/mapped_folder.h"

#include "gui/wide.h"
#include "model/files.h"

#include <cstdlib>
#include <initializer_list>

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kProgramTimeoutMs = 10'000;
constexpr int kPolls = 100;
constexpr DWORD kPollMs = 50;

template <class Function>
Function WineFunction(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), name)));
}

/// What one of Wine's conversions between its two kinds of path gives; nothing outside Wine.
template <class To, class From>
std::optional<std::basic_string<To>> Converted(const char* conversion, const From* path)
{
    const auto convert = WineFunction<To* (*)(const From*)>(conversion);
    To* converted = convert ? convert(path) : nullptr;
    if (!converted)
        return std::nullopt;
    std::basic_string<To> result{converted};
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

std::optional<std::string> UnixPath(const fs::path& path)
{
    return Converted<char>("wine_get_unix_file_name", path.c_str());
}

std::optional<fs::path> WindowsPath(const std::string& unixPath)
{
    std::optional<std::wstring> path =
        Converted<wchar_t>("wine_get_dos_file_name", unixPath.c_str());
    return path ? std::optional<fs::path>{*std::move(path)} : std::nullopt;
}

/// The prefix's folder of drives and shares, as the Unix side names it.
std::optional<std::string> DeviceFolder()
{
    if (!WineFunction<void*>("wine_get_unix_file_name"))
        return std::nullopt;
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return std::string{prefix} + "/dosdevices";
    const char* home = std::getenv("HOME");
    return home ? std::optional{std::string{home} + "/.wine/dosdevices"} : std::nullopt;
}

/// Runs a program of the Unix side. Wine's process for it may end before the program does, and
/// gives no exit status, so the caller waits for what it does.
void RunUnixProgram(const std::string& program, std::initializer_list<std::string_view> arguments)
{
    const std::optional<fs::path> application = WindowsPath(program);
    if (!application)
        return;
    std::wstring line = ToWide(program);
    for (const std::string_view argument : arguments)
        line += L" \"" + ToWide(argument) + L'"';
    STARTUPINFOW start{.cb = sizeof start};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application->c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &start, &process))
        return;
    WaitForSingleObject(process.hProcess, kProgramTimeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

/// Whether the condition came true within a few seconds.
template <class Condition>
bool PollUntil(Condition condition)
{
    for (int poll = 0; poll < kPolls; ++poll) {
        if (condition())
            return true;
        Sleep(kPollMs);
    }
    return false;
}

/// Whether a folder holds an entry of that name, even a link to nothing.
bool HasEntry(const std::string& unixPath)
{
    const std::optional<fs::path> path = WindowsPath(unixPath);
    WIN32_FIND_DATAW found{};
    HANDLE search = path ? FindFirstFileW(path->c_str(), &found) : INVALID_HANDLE_VALUE;
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

/// Whether the root reaches the folder: a file written in one is read in the other. Another
/// program may have taken the same name a moment before.
bool Reaches(const std::string& root, const fs::path& folder)
{
    const std::string marker = "mapped-" + std::to_string(GetCurrentProcessId());
    if (!WriteWholeFile(folder / PathFromUtf8(marker), ""))
        return false;
    const bool reaches =
        GetFileAttributesW(ToWide(root + "\\" + marker).c_str()) != INVALID_FILE_ATTRIBUTES;
    std::error_code failed;
    fs::remove(folder / PathFromUtf8(marker), failed);
    return reaches;
}

} // namespace

MappedFolder::MappedFolder(std::string root, std::string link, std::string serverFolder)
    : root_{std::move(root)}, link_{std::move(link)}, serverFolder_{std::move(serverFolder)}
{}

MappedFolder::MappedFolder(MappedFolder&& other) noexcept
    : root_{std::move(other.root_)},
      link_{std::exchange(other.link_, {})},
      serverFolder_{std::exchange(other.serverFolder_, {})}
{}

MappedFolder::~MappedFolder()
{
    if (!link_.empty()) {
        RunUnixProgram("/bin/rm", {"-f", link_});
        PollUntil([&] { return !HasEntry(link_); });
    }
    if (!serverFolder_.empty())
        RunUnixProgram("/bin/rmdir", {serverFolder_});
}

std::optional<MappedFolder> MappedFolder::AsDrive(const fs::path& folder)
{
    const std::optional<std::string> devices = DeviceFolder();
    const std::optional<std::string> target = UnixPath(folder);
    if (!devices || !target)
        return std::nullopt;
    for (char letter = 'y'; letter >= 'd'; --letter) {
        // Made only where there is no link yet: another test may be using the letter.
        const std::string link = *devices + "/" + letter + ":";
        if (HasEntry(link))
            continue;
        RunUnixProgram("/bin/ln", {"-sT", *target, link});
        const std::string root{static_cast<char>(letter - 'a' + 'A'), ':'};
        if (PollUntil([&] { return Reaches(root, folder); }))
            return MappedFolder{root, link, {}};
    }
    return std::nullopt;
}

std::optional<MappedFolder> MappedFolder::AsShare(const fs::path& folder, std::string_view share)
{
    const std::optional<std::string> devices = DeviceFolder();
    const std::optional<std::string> target = UnixPath(folder);
    if (!devices || !target)
        return std::nullopt;
    const std::string server = "orvik-" + std::to_string(GetCurrentProcessId());
    const std::string serverFolder = *devices + "/unc/" + server;
    const std::string link = serverFolder + "/" + std::string{share};
    RunUnixProgram("/bin/mkdir", {"-p", serverFolder});
    if (!PollUntil([&] { return HasEntry(serverFolder); }))
        return std::nullopt;
    RunUnixProgram("/bin/ln", {"-sT", *target, link});
    MappedFolder mapped{"\\\\" + server + "\\" + std::string{share}, link, serverFolder};
    if (!PollUntil([&] { return Reaches(mapped.Root(), folder); }))
        return std::nullopt;
    return mapped;
}

} // namespace standin
