#pragma once

#include "live_import/effect_placement.h"

#include <functional>

namespace orvik::live {

/// How a Live value becomes a host parameter's value: the same for the parameter's value and for
/// each point of its automation.
struct ValueConversion {
    /// For the log.
    std::string_view name;
    /// Null leaves the value as it is.
    std::function<double(double)> convert;

    double operator()(double value) const { return convert ? convert(value) : value; }
};

/// One parameter of a host effect.
struct FxParameter {
    int fx = 0;
    int parameter = 0;
};

/// The events of the Live parameter's automation, or null when it has none.
pugi::xml_node FindFxParamAutomation(const DeviceTarget& target, pugi::xml_node liveParameter);

/// Gives the host parameter an envelope with the Live parameter's automation, if it has any. The
/// points of an "On" that lands on the effect's bypass are inverted.
void ImportFxParamAutomation(const DeviceTarget& target, FxParameter host,
                             pugi::xml_node liveParameter, const ValueConversion& conversion);

} // namespace orvik::live
