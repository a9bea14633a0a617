/*
 * Builds the list of built-in effects, each with a name, a file and its parameters in a fixed
 * order. StockEffects assembles the list afresh on each call, and the helpers above it produce
 * single parameters or the longer, repetitive sets. A parameter's place in its vector is its
 * index, so one inserted in the middle shifts those behind it.
 */
#include "model/project/effect_catalog.h"

#include <fmt/format.h>

#include <cmath>

// The host's own plug-ins, with the parameters by which an importer finds them. The names and
// their order follow what the real plug-ins list; the ranges are the stand-in's guess at the
// units that `TrackFX_SetParam` takes, wide enough for what is written to them (see
// docs/real-host-checklist.md).

namespace standin {
namespace {

// Gives no range, so the one that EffectParameter starts with applies.
EffectParameter Unit(std::string name, double value = 0)
{
    return {std::move(name), value};
}

// The third number of the range is its midpoint and is independent of the default value: for -144
// to 24 it is -60, while the threshold itself starts at 0.
EffectParameter Ranged(std::string name, double value, double minimum, double maximum)
{
    return {std::move(name), value, {minimum, maximum, (minimum + maximum) / 2}};
}

// Maps 0 to 1 onto 20 Hz to 20000 Hz in equal ratios, so 0.5 gives 20 * sqrt(1000), about 632 Hz.
double EqualiserHertz(double value)
{
    return 20.0 * std::pow(1000.0, value);
}

std::vector<EffectParameter> EqualiserBands()
{
    constexpr int kBands = 8;
    std::vector<EffectParameter> parameters;
    // Each band adds frequency, gain and Q in turn, so band b starts at index 3 * (b - 1). Band 3
    // starts at 6, and the global gain follows the eight bands at 24.
    for (int band = 1; band <= kBands; ++band) {
        EffectParameter frequency = Unit(fmt::format("Freq-Band {}", band), 0.5);
        // The parameter's value stays in its 0 to 1 form; the function only converts it to Hertz.
        frequency.shown = EqualiserHertz;
        parameters.push_back(frequency);
        parameters.push_back(Ranged(fmt::format("Gain-Band {}", band), 1, 0, 16));
        parameters.push_back(Ranged(fmt::format("Q-Band {}", band), 1, 0, 100));
    }
    parameters.push_back(Unit("Global Gain", 0.5));
    return parameters;
}

std::vector<EffectParameter> DelayTaps()
{
    constexpr int kTaps = 8;
    std::vector<EffectParameter> parameters{Unit("Wet", 1), Unit("Dry", 1)};
    // The ten parameters of one tap lie together after the two levels, so tap t starts at index 2
    // + 10 * (t - 1): "Enabled 2" is at 12. The whole list has 82 entries, and those of the taps
    // start at 0.
    for (int tap = 1; tap <= kTaps; ++tap) {
        for (const char* name :
             {"Enabled", "Length (time)", "Length (musical)", "Feedback", "Lowpass", "Hipass",
              "Resolution", "Stereo width", "Volume", "Pan"})
            parameters.push_back(Unit(fmt::format("{} {}", name, tap)));
    }
    return parameters;
}

std::vector<EffectParameter> SamplerParameters()
{
    std::vector<EffectParameter> parameters{Ranged("Volume", 1, 0, 16), Unit("Pan", 0.5),
                                            Unit("Gain for minimum velocity", 1)};
    // The names are split over three loops because the middle group has a range of 0 to 4 and its
    // neighbours don't. Merging the loops by range would change the order, and with it the
    // indices.
    for (const char* name :
         {"Sample start offset", "Sample end offset", "Loop (requires note-offs)",
          "Loop start offset", "Crossfade loop length", "Attack", "Decay", "Sustain"})
        parameters.push_back(Unit(name));
    for (const char* name :
         {"Release", "Pitch adjust", "Pitch for start note", "Pitchbend range", "Max voices"})
        parameters.push_back(Ranged(name, 0, 0, 4));
    for (const char* name : {"Note range start", "Note range end", "Minimum velocity",
                             "Maximum velocity", "Obey note-offs", "Portamento"})
        parameters.push_back(Unit(name));
    return parameters;
}

} // namespace

std::vector<EffectType> StockEffects()
{
    std::vector<EffectType> types;
    types.push_back({"VST: ReaEQ (Cockos)", "reaeq.dll", EqualiserBands()});
    types.push_back({"VST: ReaComp (Cockos)",
                     "reacomp.dll",
                     {Ranged("Threshold", 0, -144, 24), Unit("Ratio"), Unit("Attack"),
                      Unit("Release"), Unit("Pre-comp"), Unit("Knee"), Unit("SignIn"),
                      Unit("Auto Make Up Gain"), Unit("Auto Release"), Unit("Filter Preview"),
                      Ranged("Wet", 1, 0, 4), Ranged("Dry", 0, 0, 4)}});
    types.push_back({"VST: ReaGate (Cockos)",
                     "reagate.dll",
                     {Ranged("Threshold", 0, -144, 24), Unit("Attack"), Unit("Hold"),
                      Unit("Release"), Unit("Pre-open"), Ranged("Hysteresis", 1, 0, 16),
                      Unit("SignIn"), Unit("Preview Filter"), Unit("Invert Wet")}});
    types.push_back({"VST: ReaLimit (Cockos)",
                     "realimit.dll",
                     {Unit("Threshold", 1), Unit("Ceiling", 1), Unit("Release", 0.5)}});
    types.push_back({"VST: ReaDelay (Cockos)", "readelay.dll", DelayTaps()});
    types.push_back({"VST: ReaVerbate (Cockos)",
                     "reaverbate.dll",
                     {Ranged("Wet", 0.5, 0, 4), Ranged("Dry", 1, 0, 4), Unit("Room size", 0.5),
                      Unit("Dampening", 0.5), Unit("Width", 1), Unit("Delay"), Unit("Lowpass", 1),
                      Unit("Hipass"), Unit("Early reflections"), Unit("Direct", 1)}});
    types.push_back({"VSTi: ReaControlMIDI (Cockos)",
                     "reacontrolmidi.dll",
                     {Unit("Bank"), Unit("Program"), Ranged("Transpose", 0, -12, 12)}});
    types.push_back(
        {"VSTi: ReaSamplOmatic5000 (Cockos)", "reasamplomatic.dll", SamplerParameters()});
    // A container comes without parameters of its own, and its flag sets it apart from the
    // plug-ins around it.
    types.push_back({.name = "Container", .file = "Container", .isContainer = true});
    // Unlike the unit values above, these two take decibels and a pan from -100 to 100.
    types.push_back({"JS: Volume/Pan Smoother",
                     "utility/volume_pan",
                     {Ranged("Volume (dB)", 0, -150, 24), Ranged("Pan", 0, -100, 100)}});
    return types;
}

} // namespace standin
