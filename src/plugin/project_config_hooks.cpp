/*
 * Resets what the extension remembers about a project when the host begins to load one. The line
 * and save callbacks are there to complete the record and do no work.
 */
#include "plugin/project_config_hooks.h"

#include "core/project_load.h"
#include "platform/reaper/boundary.h"
#include "project/tracks/record_options.h"
#include "project/tracks/track_settings.h"

namespace orvik {
namespace {

bool ProjectConfigProcessLine(const char*, ProjectStateContext*, bool, reaper::ProjectConfigRecord*)
{
    // False leaves the line to others, as none belongs to this extension.
    return false;
}

void ProjectConfigSave(ProjectStateContext*, bool, reaper::ProjectConfigRecord*) {}

void ProjectConfigBeginLoad(bool isUndo, reaper::ProjectConfigRecord*)
{
    Guarded("a project load", [isUndo] {
        // The main timer sees this flag and applies the project defaults once the load is over.
        g_ProjectJustLoaded = true;
        g_TrackSettingsStore.Cleanup();
        g_TrackSettingsStore.Get().Clear();
        // What the last recording left can no longer be told from what the file holds.
        g_ItemsAtRecordStart.Cleanup();
        // An undo arrives as a load too, but of the same project, so the items noted at the start
        // of a recording are kept then.
        if (!isUndo)
            g_ItemsAtRecordStart.Get().reset();
    });
}

} // namespace

reaper::ProjectConfigRecord g_ProjectConfigHooks{.processLine = ProjectConfigProcessLine,
                                                 .save = ProjectConfigSave,
                                                 .beginLoad = ProjectConfigBeginLoad};

} // namespace orvik
