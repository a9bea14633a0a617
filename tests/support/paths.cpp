/*
 * Builds the tests' paths from environment variables, each joined with a relative UTF-8 part and
 * normalised as text, without a look at the disk.
 */
#include "tests/support/paths.h"

#include "model/files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#ifdef _WIN32
#include "gui/outside_paths.h"
#endif

namespace standin {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
fs::path PathFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives an empty path, so `Below` then returns the relative part alone.
    return value ? value : "";
}
#endif

fs::path Below(const char* variable, std::string_view relative)
{
    return (PathFromEnvironment(variable) / PathFromUtf8(relative)).lexically_normal();
}

} // namespace

fs::path DllPath()
{
    return PathFromEnvironment("ORVIK_DLL");
}

fs::path SourcePath(std::string_view relative)
{
    return Below("ORVIK_SOURCE_DIR", relative);
}

fs::path ReferencePath(std::string_view relative)
{
    return Below("ORVIK_REFERENCE_DIR", relative);
}

std::vector<fs::path> ReferenceFiles(std::string_view folder, std::string_view extension)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range and so an empty
    // result, not an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator{ReferencePath(folder), error}) {
        // `extension()` keeps the dot, so the caller gives ".rpp", which matches ".RPP" too.
        if (std::ranges::equal(Utf8FromPath(entry.path().extension()), extension, {}, lower, lower))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace standin
