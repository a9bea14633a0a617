#pragma once

#include "platform/reaper/types.h"

// Where a time falls in a looped item, for the tools that fold a mouse position back into the
// source. Positions are in ticks of the take's source. Interface thread only.

namespace orvik {

/// The further passes through the source that the item shows. `iteration` receives the pass that
/// holds `seconds`, or -1 outside the item.
int GetTakeLoopCount(MediaItem_Take* take, double seconds, int* iteration = nullptr);

/// One pass through a MIDI take's source, in ticks; 0 with `ok` false for any other take.
double GetMidiSourceLengthPpq(MediaItem_Take* take, bool adjustForIgnoredTempo, bool* ok = nullptr);

/// The take's "IGNTEMPO" line. False without one; every output given is written either way.
bool GetMidiTakeTempoInfo(MediaItem_Take* take, bool* ignoresProjectTempo, double* bpm,
                          int* numerator, int* denominator);

/// The span of the first pass through the source that the item shows around `ticks`, and that
/// position folded into the first pass.
struct MidiTakeWindow {
    bool looped = false;
    double start = 0.0;
    double end = 0.0;
    double foldedTicks = 0.0;
};

MidiTakeWindow GetMidiTakeWindowAt(MediaItem_Take* take, double ticks);

/// The same for a caller that has read the take's "IGNTEMPO" line already.
MidiTakeWindow GetMidiTakeWindowAt(MediaItem_Take* take, double ticks, bool ignoresProjectTempo);

} // namespace orvik
