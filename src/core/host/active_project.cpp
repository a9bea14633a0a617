#include "core/host/active_project.h"

#include "base/paths.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_state.h"

namespace orvik {

std::string GetActiveProjectFile()
{
    char path[4096]{};
    reaper::EnumProjects(kActiveProjectIndex, path, sizeof path);
    return path;
}

std::string GetProjectName()
{
    constexpr std::string_view kExtension = ".rpp";
    const std::string path = GetActiveProjectFile();
    const std::size_t backslash = path.rfind('\\');
    if (backslash == std::string::npos)
        return path.empty() ? "untitled" : path;

    std::string name = path.substr(backslash + 1);
    if (name.ends_with(kExtension))
        name.resize(name.size() - kExtension.size());
    return name;
}

std::string GetProjectDirectory()
{
    const std::string path = GetActiveProjectFile();
    return path.substr(0, path.rfind('\\'));
}

bool IsCurrentProjectRpp(bool checkExtension)
{
    if (checkExtension)
        return PathHasExtension(GetActiveProjectFile(), "RPP");
    return reaper::GetCurrentProjectInLoadSave() == ActiveProject();
}

} // namespace orvik
