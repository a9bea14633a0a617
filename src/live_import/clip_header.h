#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// What audio and MIDI clips have in common. Times are in beats, except that the loop of an
/// unwarped audio clip is in seconds.
struct ClipHeader {
    double Length() const { return end - start; }

    /// Counted from 1, as if all bars had four beats.
    double Bar() const { return start / 4.0 + 1.0; }

    std::string name;
    /// On the time line.
    double start = 0.0;
    double end = 0.0;
    /// In the clip's material. A clip that does not loop plays this part once.
    double loopStart = 0.0;
    double loopEnd = 0.0;
    /// Where playing begins, from the loop's start.
    double startRelative = 0.0;
    bool loops = false;
    bool isDisabled = false;
};

ClipHeader ReadClipHeader(pugi::xml_node clip);

/// Tells the user where to find the clip, in a warning.
std::string DescribeClip(const TrackImport& target, const ClipHeader& clip);

} // namespace orvik::live
