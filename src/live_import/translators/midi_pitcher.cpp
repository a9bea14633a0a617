/*
 * Turns Live's pitch device into ReaControlMIDI by handing a single mapping, Pitch to Transpose,
 * to the shared steps, which place the plug-in, set the parameter and import its automation.
 */
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"

namespace orvik::live {
namespace {

const Substitute kReaControlMidi{.plugin = "ReaControlMIDI (Cockos)",
                                 .failure =
                                     "\nWARNING: Could not load ReaControlMIDI (Cockos) plugin."};

// The converted pitch goes out through the normalized setter, so the converter's result is taken
// as a position from 0 to 1.
const ParamMapping kPitcherParams[] = {
    {.host = "Transpose",
     .live = "Pitch",
     .conversionName = "Pitch_to_ReaControlMIDI",
     .convert = PitchToReaControlMidi,
     .setAs = SetAs::Normalized},
};

} // namespace

void TranslateMidiPitcher(const DeviceTarget& target, pugi::xml_node device)
{
    TranslateWithMappings(target, device, kReaControlMidi, kPitcherParams);
}

} // namespace orvik::live
