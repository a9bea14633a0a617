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

bool IsCurrentProjectRpp(bool checkExtension)
{
    if (checkExtension)
        return PathHasExtension(GetActiveProjectFile(), "RPP");
    return reaper::GetCurrentProjectInLoadSave() == ActiveProject();
}

} // namespace orvik
