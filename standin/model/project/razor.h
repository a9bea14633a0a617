#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct RazorArea {
    double start = 0;
    double end = 0;
    /// The GUID text of the envelope that the area lies on; empty on the track's own lane.
    std::string envelope{};
    /// Fractions of the track's height.
    double top = 0;
    double bottom = 1;

    bool operator==(const RazorArea&) const = default;
};

enum class RazorForm {
    /// "P_RAZOREDITS": start, end and envelope of each area, all separated by blanks.
    Plain,
    /// "P_RAZOREDITS_EXT": the same with top and bottom, and commas between the areas.
    Extended,
};

[[nodiscard]] std::string RazorText(const std::vector<RazorArea>& areas, RazorForm form);

/// Areas of no length are dropped.
[[nodiscard]] std::vector<RazorArea> ParseRazorText(std::string_view text, RazorForm form);

} // namespace standin
