#pragma once

namespace standin {

struct ProjectTab;

inline constexpr double kQuartersPerWholeNote = 4.0;

// Bits of "projshowgrid".
inline constexpr int kSnapOffBit = 0x100;
inline constexpr int kSnapIgnoresGridBit = 0x8000;

/// The grid line nearest to a time, or the time itself while snapping is off. A guess: lines count
/// from the start of each measure, and are halved in number until they are far enough apart.
[[nodiscard]] double SnapTime(ProjectTab& tab, double seconds);

} // namespace standin
