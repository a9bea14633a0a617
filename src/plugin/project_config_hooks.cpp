#include "plugin/project_config_hooks.h"

#include "core/project_load.h"
#include "platform/reaper/boundary.h"
#include "project/tracks/track_settings.h"

namespace orvik {
namespace {

bool ProjectConfigProcessLine(const char*, ProjectStateContext*, bool, reaper::ProjectConfigRecord*)
{
    return false;
}

void ProjectConfigSave(ProjectStateContext*, bool, reaper::ProjectConfigRecord*) {}

void ProjectConfigBeginLoad(bool, reaper::ProjectConfigRecord*)
{
    Guarded("a project load", [] {
        g_ProjectJustLoaded = true;
        g_TrackSettingsStore.Cleanup();
        g_TrackSettingsStore.Get().Clear();
    });
}

} // namespace

reaper::ProjectConfigRecord g_ProjectConfigHooks{.processLine = ProjectConfigProcessLine,
                                                 .save = ProjectConfigSave,
                                                 .beginLoad = ProjectConfigBeginLoad};

} // namespace orvik
