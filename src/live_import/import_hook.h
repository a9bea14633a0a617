#pragma once

#include "live_import/window_steps.h"
#include "platform/reaper/records.h"

#include <string>
#include <string_view>

// Opens Ableton Live sets as projects. Most of an import happens inside the host's call of the
// hook; the rest waits until the host has taken the new project in. Interface thread only.

namespace orvik::live {

struct ImportState;

constexpr int kLoaded = 0;
constexpr int kNotLoaded = -1;

/// The record to register as "projectimport". Its imports will use `windowSteps`.
const reaper::ProjectImportRecord* PrepareImportHook(WindowSteps windowSteps);

/// What the hook does once it has unpacked a file. Samples are looked for beside `setPath`. With
/// `kNotLoaded` the console says why, and the project is untouched.
int LoadLiveSetText(std::string xml, std::string_view setPath, ProjectStateContext& project);

/// The import whose deferred steps are due, or null.
const ImportState* PendingImport();

/// Finishes the pending import, if there is one, and frees its set.
void RunDeferredImportSteps();

} // namespace orvik::live
