#pragma once

#include "live_import/effect_placement.h"

// One for each kind of Live device that has a counterpart in the host. Each adds its effect at the
// next place of the container path, sets it from the device, brings over the automation, and logs.

namespace orvik::live {

void TranslateCompressor(const DeviceTarget& target, pugi::xml_node device);
void TranslateGate(const DeviceTarget& target, pugi::xml_node device);
void TranslateLimiter(const DeviceTarget& target, pugi::xml_node device);
void TranslateEq8(const DeviceTarget& target, pugi::xml_node device);
/// The normalized value at which the equaliser's parameter shows that frequency, as near as
/// thirty halvings find it.
double FindNormalizedFrequency(MediaTrack* track, int fx, int parameter, double hertz);
void TranslateReverb(const DeviceTarget& target, pugi::xml_node device);
void TranslateStereoGain(const DeviceTarget& target, pugi::xml_node device);
void TranslateMidiPitcher(const DeviceTarget& target, pugi::xml_node device);
/// For "Delay", "Echo", "PingPongDelay", "FilterDelay" and "CrossDelay".
void TranslateDelay(const DeviceTarget& target, pugi::xml_node device);
void TranslateSimpler(const DeviceTarget& target, pugi::xml_node device);
void TranslateMultiSampler(const DeviceTarget& target, pugi::xml_node device);

} // namespace orvik::live
