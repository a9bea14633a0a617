#pragma once

#include "ui/drawn/breakpoint_envelope.h"

#include <string>

namespace orvik {

/// Renders the active take of the first selected item through the host's resampler, its pitch
/// bent by `pitch` (0..1 for -12..+12 semitones over the source's length) and its level scaled by
/// `gain`, into a new WAV file in the project folder, which becomes a new take of the selected
/// items. `resampleMode` -1 is the project's default. Returns why it could not, or nothing.
std::string RenderPitchBend(const breakpoint_envelope& pitch, const breakpoint_envelope& gain,
                            int resampleMode);

} // namespace orvik
