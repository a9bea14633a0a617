#pragma once

#include <string_view>

// The effect scripts that the importer installs, as kept in resources/effects.

namespace orvik::live {

extern const std::string_view kBlankFxText;
extern const std::string_view kDrumRackChainText;
extern const std::string_view kVolumeUtilityText;

} // namespace orvik::live
