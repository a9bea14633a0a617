#pragma once

namespace standin {

/// The level at and below which the host shows silence.
inline constexpr double kSilenceDecibels = -150.0;

/// The volume fader: 0 is silence, about 716 is 0 dB and 1000 is +12 dB. It goes on beyond 1000.
[[nodiscard]] double AmplitudeToFader(double amplitude);
[[nodiscard]] double FaderToAmplitude(double position);

[[nodiscard]] double DecibelsToAmplitude(double decibels);
[[nodiscard]] double AmplitudeToDecibels(double amplitude);

} // namespace standin
