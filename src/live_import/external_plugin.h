#pragma once

#include "live_import/effect_placement.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik::live {

/// A plug-in of another maker: the installed one of that name, file or id, with the state that the
/// set stored; else a disabled placeholder under its name, listed for the report.
void LoadExternalPlugin(const DeviceTarget& target, pugi::xml_node device);

/// The parts of "device:vst3:instr:0a1b-2c3d?n=Name".
struct DeviceIdParts {
    std::string format;
    std::string kind;
    /// A VST3's without dashes and in capitals, as the host's lists keep it.
    std::string id;
};

std::optional<DeviceIdParts> ParseDeviceId(std::string_view deviceId);

} // namespace orvik::live
