#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The host keeps a track's razor areas as a text, and offers it in two forms. A text of any length
// is read whole, and numbers are written so that they read back unchanged.

namespace orvik {

struct RazorEntry {
    TimeRange time;
    /// In braces, without quotes. Empty for an area on the track's own lane.
    std::string envelopeGuid;
    /// From top to bottom, in fractions of the track's height.
    Interval vertical{0.0, 1.0};

    friend bool operator==(const RazorEntry&, const RazorEntry&) = default;
};

enum class RazorForm {
    /// Triples of start, end and envelope, all separated by blanks. Every area has the full height.
    Plain,
    /// Start, end, envelope, top and bottom, with commas between the areas.
    Extended,
};

/// A number that is missing or garbled reads as 0. An incomplete plain triple is left out.
std::vector<RazorEntry> ParseRazorText(std::string_view text, RazorForm form);
std::string FormatRazorText(std::span<const RazorEntry> entries, RazorForm form);

std::vector<RazorEntry> ReadRazorEntries(MediaTrack* track, RazorForm form = RazorForm::Extended);

/// Replaces all areas of the track.
void WriteRazorEntries(MediaTrack* track, std::span<const RazorEntry> entries,
                       RazorForm form = RazorForm::Extended);

/// Null for an area on the track's own lane, and when the track has no such envelope.
TrackEnvelope* FindRazorEnvelope(MediaTrack* track, const RazorEntry& entry);

/// On any track of the active project but the master.
bool AnyRazorEdits();

} // namespace orvik
