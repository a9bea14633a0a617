/*
 * Replaces Live's gate with ReaGate and its limiter with ReaLimit, each driven by a table that
 * pairs a Live parameter with a host parameter, a conversion and a way to set it. The limiter
 * needs nothing beyond its table. The gate runs the same steps by hand, because its detector input
 * must be set in between.
 */
#include "live_import/fx_lookup.h"
#include "live_import/translators/conversions.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "platform/reaper/functions.h"

namespace orvik::live {
namespace {

const Substitute kReaGate{.plugin = "ReaGate (Cockos)",
                          .announcement = "ReaGate as substitute for Gate",
                          .failure = "\nWARNING: Could not load ReaGate plugin."};

// A hold of 250 ms becomes 0.25, and anything above 1000 ms becomes 1. Attack and release share
// the compressor's scales, so 10 ms of attack gives 0.02. The threshold has no conversion and is
// passed on in Live's own unit.
const ParamMapping kGateParams[] = {
    {.host = "Attack",
     .live = "Attack",
     .conversionName = "Gate_to_ReaGate-Attack",
     .convert = AttackToReaComp},
    {.host = "Hold",
     .live = "Hold",
     .conversionName = "Gate_to_ReaGate-Hold",
     .convert = HoldToReaGate},
    {.host = "Release",
     .live = "Release",
     .conversionName = "Gate_to_ReaGate-Release",
     .convert = ReleaseToReaComp},
    {.host = "Hysteresis",
     .live = "Gain",
     .conversionName = "Gate_to_ReaGate-Hystrsis",
     .convert = GateGainToHysteresis},
    {.host = "Preview Filter",
     .live = "SideListen",
     .conversionName = "BoolEvent",
     .reading = ManualReading::Flag},
    {.host = "Invert Wet",
     .live = "FlipMode",
     .conversionName = "BoolEvent",
     .reading = ManualReading::Flag},
    {.host = "Pre-open",
     .live = "LookAhead",
     .conversionName = "Gate_to_ReaGate-Pre-open",
     .convert = LookAheadToPreOpen},
    {.host = "Threshold", .live = "Threshold"},
};

const Substitute kReaLimit{.plugin = "ReaLimit (Cockos)",
                           .announcement = "ReaLimit as substitute for Limiter",
                           .failure = "\nWARNING: Could not load ReaLimit (Cockos) plugin."};

// Each row is set as a normalized value, so its conversion must map Live's range onto 0..1. A
// ceiling of -6 dB gives 18 / 24 = 0.75, and a release of 2000 ms or more gives 1.
const ParamMapping kLimiterParams[] = {
    {.host = "Threshold",
     .live = "Gain",
     .conversionName = "Limiter_to_ReaLimit-Threshold",
     .convert = LimiterGainToThreshold,
     .setAs = SetAs::Normalized},
    {.host = "Ceiling",
     .live = "Ceiling",
     .conversionName = "Limiter_to_ReaLimit-Ceiling",
     .convert = CeilingToReaLimit,
     .setAs = SetAs::Normalized},
    {.host = "Release",
     .live = "Release",
     .conversionName = "Limiter_to_ReaLimit-Release",
     .convert = ReleaseToReaLimit,
     .setAs = SetAs::Normalized},
};

} // namespace

void TranslateGate(const DeviceTarget& target, pugi::xml_node device)
{
    // Nothing more is done, or counted, when the plug-in could not be placed.
    const std::optional<PlacedEffect> placed = AddSubstitute(target, kReaGate);
    if (!placed)
        return;
    // The gate never listens to another track.
    const int signIn = FindFxParamByName(target.state, target.track, placed->fx, "SignIn");
    // Zero selects the track's own signal; a plug-in without this parameter is left as it is.
    if (signIn != kNoIndex)
        reaper::TrackFX_SetParamNormalized(target.track, placed->fx, signIn, 0.0);
    // The values come before the on switch, and the effect is counted once all is set.
    ApplyMappings(target, placed->fx, device, kGateParams);
    ApplyOnSwitch(target, placed->fx, device);
    CountAddedEffect();
}

void TranslateLimiter(const DeviceTarget& target, pugi::xml_node device)
{
    TranslateWithMappings(target, device, kReaLimit, kLimiterParams);
}

} // namespace orvik::live
