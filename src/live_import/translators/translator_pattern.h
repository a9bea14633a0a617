#pragma once

#include "live_import/fx_automation.h"

#include <span>

// Most of Live's devices become one of the host's plug-ins, parameter by parameter. A translator
// names the plug-in and lists its mappings; the steps around them are the same for all.

namespace orvik::live {

/// How a parameter's "Manual" text becomes the number that is converted.
enum class ManualReading {
    /// A number; without one the parameter is left alone.
    Number,
    /// 1 for "true", else 0, also when the parameter is missing.
    Flag,
};

enum class SetAs { Value, Normalized };

/// A host parameter found by name that was set from a Live parameter. An empty host name stands
/// for the host's wet parameter.
struct ParamMapping {
    std::string_view host;
    const char* live;
    std::string_view conversionName = "";
    double (*convert)(double) = nullptr;
    ManualReading reading = ManualReading::Number;
    SetAs setAs = SetAs::Value;
};

/// A plug-in that stands in for a Live device, and what the log says about it.
struct Substitute {
    std::string_view plugin;
    /// Follows "Adding "; without one the log names only the effect's number.
    std::string_view announcement;
    std::string_view failure;
};

/// Announces, adds, checks and closes the plug-in. Nothing when it could not be added.
std::optional<PlacedEffect> AddSubstitute(const DeviceTarget& target, const Substitute& substitute);

/// The Live parameter's value as its reading makes it.
std::optional<double> ReadManual(pugi::xml_node device, const char* parameter,
                                 ManualReading reading = ManualReading::Number);

/// Sets the host parameter and brings the Live parameter's automation to it, both converted.
void SetAndAutomate(const DeviceTarget& target, FxParameter host, double liveValue,
                    pugi::xml_node liveParameter, const ValueConversion& conversion,
                    SetAs setAs = SetAs::Value);

void ApplyMappings(const DeviceTarget& target, int fx, pugi::xml_node device,
                   std::span<const ParamMapping> mappings);

/// Mirrors the device's "On" on the plug-in's bypass, with its automation.
void ApplyOnSwitch(const DeviceTarget& target, int fx, pugi::xml_node device);

/// All steps, for a device that needs nothing but its mappings.
void TranslateWithMappings(const DeviceTarget& target, pugi::xml_node device,
                           const Substitute& substitute, std::span<const ParamMapping> mappings);

} // namespace orvik::live
