#pragma once

#include "live_import/import_state.h"

#include <string>
#include <string_view>

namespace orvik::live {

/// An effect script of ours, which the importer installs when the host does not know it.
struct HelperScript {
    /// Below the resource folder's "Effects".
    std::string_view folder;
    std::string_view file;
    /// The name by which it is added.
    std::string_view addedAs;
    std::string_view text;
};

/// Stands for a device that has no counterpart.
extern const HelperScript kBlankFxScript;
/// Passes one note of a drum rack's chain.
extern const HelperScript kDrumRackChainScript;
/// Live's utility device.
extern const HelperScript kVolumeUtilityScript;

/// Writes the script unless its file exists; an existing file is never changed. False when it
/// could not be written, and then no part of it is left behind.
bool WriteHelperScript(ImportState& state, const HelperScript& script);

/// The name that adds the script by its file, whether the host's list of effects has it or not:
/// "JS:Midi/DrumRackChain.jsfx".
std::string ScriptFileName(const HelperScript& script);

/// Makes the host read its effect folders again, so that a script just written can be added.
void RefreshInstalledFxList(const ImportState& state);

} // namespace orvik::live
