#include "api/binding.h"
#include "model/files.h"
#include "model/host.h"
#include "model/utf8.h"

#include <algorithm>
#include <vector>

namespace standin {
namespace {

namespace fs = std::filesystem;

/// The host lists a folder when asked for its first file, and answers from that list afterwards.
struct FolderListing {
    std::string folder;
    std::vector<std::string> files;
};

const char* GetResourcePath()
{
    return Host::Current().resources.PathText().c_str();
}

const char* get_ini_file()
{
    return Host::Current().resources.IniPathText().c_str();
}

/// Where media are recorded to: beside the project, or in a folder of the host's until it is saved.
fs::path MediaFolder()
{
    Host& host = Host::Current();
    const std::string& project = host.ActiveProject().path;
    return project.empty() ? host.resources.Path() / "Media" : PathFromUtf8(project).parent_path();
}

void GetProjectPath(char* buffer, int size)
{
    CopyToBuffer(Utf8FromPath(MediaFolder()), buffer, size);
}

// A guess: that the host hands back a name that is no path, as it does one that it cannot
// resolve or relate to the project's folder.
void resolve_fn(const char* name, char* buffer, int size)
{
    const std::string_view text = TextArgument(name);
    if (IsUtf8(text))
        CopyToBuffer(Utf8FromPath(MediaFolder() / PathFromUtf8(text)), buffer, size);
    else
        CopyToBuffer(text, buffer, size);
}

void relative_fn(const char* name, char* buffer, int size)
{
    const std::string_view text = TextArgument(name);
    if (!IsUtf8(text)) {
        CopyToBuffer(text, buffer, size);
        return;
    }
    const fs::path path = PathFromUtf8(text);
    const fs::path relative = path.lexically_relative(MediaFolder());
    const bool isInside = !relative.empty() && *relative.begin() != "..";
    CopyToBuffer(Utf8FromPath(isInside ? relative : path), buffer, size);
}

void GetPeakFileName(const char* file, char* buffer, int size)
{
    const std::string name{TextArgument(file)};
    CopyToBuffer(name.empty() ? name : name + ".reapeaks", buffer, size);
}

std::vector<std::string> FileNamesIn(std::string folder)
{
    // A backslash separates for the host, also where the stand-in is built natively.
    std::ranges::replace(folder, '\\', '/');
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator{PathFromUtf8(folder), error}) {
        if (entry.is_regular_file(error))
            names.push_back(Utf8FromPath(entry.path().filename()));
    }
    std::ranges::sort(names);
    return names;
}

const char* EnumerateFiles(const char* folder, int index)
{
    auto& listing = Host::Current().Get<FolderListing>();
    if (index <= 0 || listing.folder != TextArgument(folder))
        listing = {std::string{TextArgument(folder)},
                   FileNamesIn(std::string{TextArgument(folder)})};
    return index >= 0 && index < std::ssize(listing.files) ? listing.files[index].c_str() : nullptr;
}

const ApiBindings kBindings{
    STANDIN_API(GetResourcePath), STANDIN_API(get_ini_file), STANDIN_API(GetProjectPath),
    STANDIN_API(resolve_fn),      STANDIN_API(relative_fn),  STANDIN_API(GetPeakFileName),
    STANDIN_API(EnumerateFiles),
};

} // namespace
} // namespace standin
