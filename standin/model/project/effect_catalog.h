#pragma once

#include "model/project/effect.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace standin {

/// A plug-in that the host can load.
struct EffectType {
    /// With its kind in front: "VST: ReaEQ (Cockos)", "VST3i: Synth (Maker)", "JS: Volume Utility".
    std::string name;
    std::string file;
    /// With their default values.
    std::vector<EffectParameter> parameters;
    bool isContainer = false;
    /// Found by reading the effect folders: a script, which a rescan may drop or change.
    bool isScanned = false;
};

/// The plug-ins that come with the host, with the parameters that an importer sets.
[[nodiscard]] std::vector<EffectType> StockEffects();

/// Reads the effect scripts below the resource folder's "Effects" into the installed plug-ins,
/// in place of those that an earlier scan found. A script's name is its "desc:" line and its
/// parameters are its sliders.
void RescanEffectScripts(const std::filesystem::path& resourceFolder);

/// The script that "JS:" and its path below the resource folder's "Effects" name, read from its
/// file whether a scan found it or not: "JS:Midi/Filter.jsfx". Nothing for any other name.
[[nodiscard]] std::optional<EffectType>
ReadEffectScriptByPath(const std::filesystem::path& resourceFolder, std::string_view name);

/// The installed plug-ins, which all projects share: at first, the stock ones.
[[nodiscard]] std::vector<EffectType>& InstalledEffects();

/// The plug-in that answers to `name`, given with or without its kind, or as its file; else null.
[[nodiscard]] const EffectType* FindInstalledEffect(std::string_view name);

/// A new instance with default values.
[[nodiscard]] EffectState Instantiate(const EffectType& type);

} // namespace standin
