#pragma once

// The host's settings that the extension's way of working needs, applied at every start.

namespace orvik {

/// Recording path, splash image, metronome, MIDI editor grid, the invisible virtual keyboard and
/// the mouse modifiers of MIDI notes and envelopes. Once a start.
void SetUpHostEnvironment();

/// What a project may bring its own copy of: the metronome sounds and the arrange preferences.
void ApplyProjectConfigDefaults();

} // namespace orvik
