/*
 * Installs the importer's own effect scripts in the host's resource folder and makes the host
 * notice them. A script is written first, then the list of installed effects is refreshed; its
 * file name can also be used to add it without that list. The import state remembers the files
 * known to be in place, so later requests in the same import skip the disk.
 */
#include "live_import/helper_scripts.h"

#include "base/files.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/trace.h"
#include "live_import/helper_script_texts.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

/// The first version whose list of installed effects can be rebuilt on request.
constexpr double kFirstVersionWithRescan = 7.42;

constexpr int kRescanRequest = -1;

std::string ScriptFolder(const HelperScript& script)
{
    return fmt::format("{}/Effects/{}", TextOrEmpty(reaper::GetResourcePath()), script.folder);
}

} // namespace

const HelperScript kBlankFxScript{"Commutation", "Blank_Fx.jsfx", "Blank Fx", kBlankFxText};
const HelperScript kDrumRackChainScript{"Midi", "DrumRackChain.jsfx", "Drum Rack Chain",
                                        kDrumRackChainText};
const HelperScript kVolumeUtilityScript{"Utils", "Volume Utility.jsfx", "JS: Volume Utility",
                                        kVolumeUtilityText};

bool WriteHelperScript(ImportState& state, const HelperScript& script)
{
    const std::string folder = ScriptFolder(script);
    const std::string file = fmt::format("{}/{}", folder, script.file);
    // The remembered set is asked first, and a file found on disk joins it here. A failed write is
    // not remembered, so the next request tries again.
    if (state.helperScriptsInPlace.contains(file) || PathExists(file)) {
        state.helperScriptsInPlace.insert(file);
        state.Log("Script already exists at  ");
        return true;
    }
    // A script cut short would be taken for a whole one by every later import.
    if (!MakeFolder(folder) || !WriteWholeFile(file, script.text)) {
        RemoveFile(file);
        Trace(stderr, "Error: failed to write {}.", file);
        return false;
    }
    state.helperScriptsInPlace.insert(file);
    state.Log("Created script at ");
    return true;
}

std::string ScriptFileName(const HelperScript& script)
{
    return fmt::format("JS:{}/{}", script.folder, script.file);
}

void RefreshInstalledFxList(const ImportState& state)
{
    // The version text may carry a platform after the number, so just its leading part is parsed.
    // Text without a number counts as 0.0 and takes the older way.
    const double version = ParseLeadingDouble(TextOrEmpty(reaper::GetAppVersion())).value_or(0.0);
    if (version >= kFirstVersionWithRescan) {
        const char* name = "";
        const char* identifier = "";
        // The call is made for its effect on the host's list; the name and identifier it may hand
        // back are ignored.
        reaper::EnumInstalledFX(kRescanRequest, &name, &identifier);
    } else if (state.windowSteps.rescanEffects) {
        state.windowSteps.rescanEffects();
    }
}

} // namespace orvik::live
