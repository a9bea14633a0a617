#pragma once

#include "model/project/effect.h"

namespace standin {

/// A plug-in that the host can load.
struct EffectType {
    /// With its kind in front: "VST: ReaEQ (Cockos)", "VST3i: Synth (Maker)", "JS: Volume Utility".
    std::string name;
    std::string file;
    /// With their default values.
    std::vector<EffectParameter> parameters;
};

/// The installed plug-ins, which all projects share.
[[nodiscard]] std::vector<EffectType>& InstalledEffects();

/// The plug-in that answers to `name`, given with or without its kind, or as its file; else null.
[[nodiscard]] const EffectType* FindInstalledEffect(std::string_view name);

/// A new instance with default values.
[[nodiscard]] EffectState Instantiate(const EffectType& type);

} // namespace standin
