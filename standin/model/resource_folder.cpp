/*
 * Lays out the resource folder on disk when constructed, leaving an existing ini file as it is.
 */
#include "model/resource_folder.h"

#include "model/files.h"

namespace standin {

// The texts are built from root_, not from the parameter, which has been moved from by then.
ResourceFolder::ResourceFolder(std::filesystem::path root)
    : root_{std::move(root)}, rootText_{Utf8FromPath(root_)}, iniText_{Utf8FromPath(IniPath())}
{
    for (const char* folder : {"ColorThemes", "Data", "Effects", "Media", "Scripts", "UserPlugins"})
        std::filesystem::create_directories(root_ / folder);
    if (!std::filesystem::exists(IniPath()))
        WriteWholeFile(IniPath(), "[REAPER]\r\n");
}

} // namespace standin
