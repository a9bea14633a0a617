#pragma once

#include <string>

// The toolbars as the host's menu file describes them. The file is read again only once it has
// changed, so timers and window procedures may ask. Interface thread only.

namespace orvik {

/// The two floating kinds are numbered from 1; the others ignore the number.
enum class ToolbarKind { FloatingMidi = 0, Floating = 1, Main = 2, PianoRoll = 3 };

const std::string& GetMenuIniPath();

/// The toolbar's section of the menu file.
std::string GetToolbarSection(ToolbarKind kind, int number);

struct ToolbarDescription {
    /// In pixels at 100 %.
    int width = 0;

    /// Empty unless the user has named the toolbar.
    std::string customTitle;

    /// In the user's language.
    std::string defaultTitle;

    const std::string& Title() const { return customTitle.empty() ? defaultTitle : customTitle; }
};

/// A toolbar that the file lacks has width 0.
const ToolbarDescription& DescribeToolbar(ToolbarKind kind, int number);

inline int ComputeToolbarWidth(ToolbarKind kind, int number)
{
    return DescribeToolbar(kind, number).width;
}

/// The English name of the MIDI editor's toolbar, both as a section and as a title.
inline constexpr const char* kPianoRollToolbarName = "MIDI piano roll toolbar";

} // namespace orvik
