/*
 * Replaces Live's delay devices with one ReaDelay, whose lines imitate each device's repeats. The
 * element's name and a few switches choose a layout function, which reads the settings into a list
 * of taps and a mix without touching the host. The taps are then written as plug-in parameters.
 * The plug-in's state must be loaded before that, since it would overwrite them. Only manual
 * values are carried over, not automation.
 */
#include "base/base64.h"
#include "base/numbers.h"
#include "live_import/fx_lookup.h"
#include "live_import/translators/translator_pattern.h"
#include "live_import/translators/translators.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace orvik::live {
namespace {

/// One line of the host's delay, as the device's settings make it.
struct DelayTap {
    // When off, only this switch is written and the other fields are ignored.
    bool enabled = false;
    /// Musical, in `lengthEighths`, rather than in `timeMs`.
    bool synced = true;
    // Used only when the line is not synced; values above 10000 are cut when written.
    double timeMs = 100.0;
    // In eighth notes, so 8 is a whole note; used only when the line is synced.
    double lengthEighths = 1.0;
    double feedback = 0.0;
    // With the high pass at 20 Hz, this leaves the line practically unfiltered unless a layout
    // narrows it.
    double lowPassHz = 20000.0;
    double highPassHz = 20.0;
    /// 0 left, 0.5 centre, 1 right.
    double pan = 0.5;
    // A factor with 1 as unity, which is halved when written.
    double volume = 1.0;
};

// A device's delay in the host's terms. Line i of the list becomes line i of the plug-in, and the
// mix applies to the effect as a whole.
struct DelayLayout {
    std::vector<DelayTap> taps;
    double mix = 0.5;
};

/// The plug-in's state with eight lines, all of them off: loaded before the lines are written, so
/// that nothing of its defaults is left in them.
const std::string& DefaultDelayState()
{
    // Built on the first call and kept, so later calls return the same text.
    static const std::string state = [] {
        constexpr std::uint32_t kHeader[] = {0, 0, 8, 44, 2, 0, 0x3F000243, 0x3F800000};
        constexpr std::uint32_t kLine[] = {
            0, 0, 0, 0, 0x3307D19C, 0x3F800000, 0, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F000000};
        std::string bytes;
        // Appends the lowest byte first, whatever the machine's own order: 0x01020304 becomes 04
        // 03 02 01.
        const auto append = [&](std::uint32_t word) {
            for (int shift = 0; shift < 32; shift += 8)
                bytes += static_cast<char>(word >> shift & 0xFF);
        };
        for (const std::uint32_t word : kHeader)
            append(word);
        // Eight header words and eight lines of eleven words make 96 words, or 384 bytes before
        // encoding.
        for (int line = 0; line < 8; ++line) {
            for (const std::uint32_t word : kLine)
                append(word);
        }
        return Base64Encode(bytes);
    }();
    return state;
}

/// Reads a device's parameters; a missing one reads as 0, false or empty.
class DelaySettings {
public:
    // Holds only a handle to the element, so the document must outlive this object.
    explicit DelaySettings(pugi::xml_node device) : m_device{device} {}

    std::string_view Text(const std::string& name) const
    {
        return ReadParamManualAndTarget(m_device, name.c_str()).manual;
    }
    double Number(const std::string& name) const { return ParseNumber(Text(name)).value_or(0.0); }
    // Drops the fraction, so an index stored as "3.0" reads as 3.
    int Integer(const std::string& name) const { return TruncToInt(Number(name)); }
    // Any text other than exactly "true" counts as off.
    bool Flag(const std::string& name) const { return Text(name) == "true"; }

private:
    pugi::xml_node m_device;
};

// Turns a choice of sixteenths into eighths: index 4 means five sixteenths and gives 2.5. An index
// outside the table counts as one sixteenth, 0.5.
double BeatDelayIndexToLength(int index)
{
    constexpr double kSixteenths[] = {1, 2, 3, 4, 5, 6, 8, 16};
    return (index >= 0 && index < 8 ? kSixteenths[index] : 1.0) * 0.5;
}

// Gives eighths for Echo's timing. The division is a power of two of a whole note, so -3 gives 1
// eighth, or 1.5 when dotted (mode 2) and 0.667 as a triplet (mode 1). The clamp keeps a damaged
// exponent from overflowing.
double ComputeSyncedDelayLength(int mode, int division, int sixteenths)
{
    const double whole = std::pow(2.0, std::clamp(division, -16, 16)) * 8.0;
    switch (mode) {
    // This mode ignores the division and counts sixteenths: 3 gives 1.5 eighths.
    case 3: return sixteenths * 0.0625 * 8.0;
    case 1: return 0.6666666666666666 * whole;
    case 2: return 1.5 * whole;
    default: return whole;
    }
}

// Maps 0.001..5 s linearly onto 1..5000 ms, so 0.25 s gives 250. A missing time reads as 0 and
// ends up at 1 ms, as does NaN, because of the order of the arguments to min and max.
float DelaySecondsToMs(float seconds)
{
    return (std::max(0.001F, std::min(seconds, 5.0F)) - 0.001F) * 4999.0F / 4.999F + 1.0F;
}

/// Live keeps a plain delay's free time in seconds, within 1 ms to 5 s, and a cross delay's in ms.
double DelayMsFromSeconds(double seconds)
{
    return DelaySecondsToMs(static_cast<float>(seconds));
}

// Stands in where the time is in milliseconds already, so that the conversion pointer can be
// called without a null check.
double Unchanged(double milliseconds)
{
    return milliseconds;
}

/// The names of one line's timing in the two stereo delays.
struct LineNames {
    std::string sync;
    std::string beat;
    std::string time;
    std::string offset;
    double (*timeToMs)(double) = Unchanged;
};

const LineNames kDelayLeft{"DelayLine_SyncL", "DelayLine_SyncedSixteenthL", "DelayLine_TimeL",
                           "DelayLine_OffsetL", DelayMsFromSeconds};
const LineNames kDelayRight{"DelayLine_SyncR", "DelayLine_SyncedSixteenthR", "DelayLine_TimeR",
                            "DelayLine_OffsetR", DelayMsFromSeconds};
// The conversion is left at its default, since these times are in milliseconds.
const LineNames kCrossDelayLeft{"SyncModeLeft", "BeatDelayEnumL", "MsDelayLeft", "NoteOffsetLeft"};
const LineNames kCrossDelayRight{"SyncModeRight", "BeatDelayEnumR", "MsDelayRight",
                                 "NoteOffsetRight"};

/// A beat choice, stretched by its note offset.
double BeatLength(const DelaySettings& settings, const std::string& beat, const std::string& offset)
{
    // An index of 3 gives 2 eighths, and an offset of 0.1 stretches them to 2.2. A missing offset
    // reads as 0 and changes nothing.
    return BeatDelayIndexToLength(settings.Integer(beat)) * (settings.Number(offset) + 1.0);
}

// Fills only the length that the sync switch selects. The other keeps its default, which is never
// written to the plug-in.
void TimeFromLine(const DelaySettings& settings, const LineNames& names, DelayTap& tap)
{
    tap.synced = settings.Flag(names.sync);
    if (tap.synced)
        tap.lengthEighths = BeatLength(settings, names.beat, names.offset);
    else
        tap.timeMs = names.timeToMs(settings.Number(names.time));
}

// The side, 'L' or 'R', is appended to each parameter name, as in "Delay_TimeL". Echo keeps its
// free time in seconds, hence the factor of 1000.
void TimeFromEcho(const DelaySettings& settings, char side, DelayTap& tap)
{
    const auto name = [side](std::string_view base) { return fmt::format("{}{}", base, side); };
    tap.synced = settings.Flag(name("Delay_Sync"));
    if (tap.synced)
        tap.lengthEighths =
            ComputeSyncedDelayLength(settings.Integer(name("Delay_SyncMode")),
                                     settings.Integer(name("Delay_SyncedDivision")),
                                     settings.Integer(name("Delay_SyncedSixteenth"))) *
            (settings.Number(name("Delay_Offset")) + 1.0);
    else
        tap.timeMs = settings.Number(name("Delay_Time")) * 1000.0;
}

/// Two lines, left and right, of "Delay" or "CrossDelay".
DelayLayout StereoLayout(const DelaySettings& settings, bool isCrossDelay)
{
    const LineNames& left = isCrossDelay ? kCrossDelayLeft : kDelayLeft;
    // When linked, the right line reads the left line's names, so both get the same timing and
    // differ only in pan.
    const LineNames& right = settings.Flag(isCrossDelay ? "Linked" : "DelayLine_Link")
                                 ? left
                                 : (isCrossDelay ? kCrossDelayRight : kDelayRight);

    const double feedback = settings.Number("Feedback") * 1.05;
    DelayLayout layout{.taps = std::vector<DelayTap>(2), .mix = settings.Number("DryWet")};
    const LineNames* names[] = {&left, &right};
    for (int side = 0; side < 2; ++side) {
        DelayTap& tap = layout.taps[side];
        tap.enabled = true;
        TimeFromLine(settings, *names[side], tap);
        tap.feedback = feedback;
        // Side 0 is hard left and side 1 hard right.
        tap.pan = side;
    }
    return layout;
}

/// Eight lines, alternating between the sides, each one step longer and quieter.
DelayLayout PingPongLayout(const DelaySettings& settings, std::string_view kind)
{
    constexpr int kTaps = 8;
    // Carries only the timing of a single step; the loop below multiplies it for each line.
    DelayTap first;
    bool isFiltered = false;
    double low = 20.0;
    double high = 20000.0;
    // The width is in octaves, half of it on either side of the middle: 1000 Hz with a width of 2
    // gives 500 to 2000 Hz.
    const auto band = [&](const char* frequency, const char* width) {
        const double middle = settings.Number(frequency);
        const double factor = std::pow(2.0, settings.Number(width) * 0.5);
        low = middle / factor;
        high = middle * factor;
    };
    if (kind == "PingPongDelay") {
        // Both timings are read here, and the sync flag decides which of them is written later.
        first.synced = settings.Flag("DelayModeSwitch");
        first.lengthEighths = BeatLength(settings, "BeatDelayTime", "BeatDelayOffset");
        first.timeMs = settings.Number("MsDelayTime");
        isFiltered = true;
        band("MidFreq", "BandWidth");
    } else if (kind == "Delay") {
        TimeFromLine(settings, kDelayLeft, first);
        isFiltered = settings.Flag("Filter_On");
        if (isFiltered)
            band("Filter_Frequency", "Filter_Bandwidth");
    } else {
        // The left side alone sets the step, even when Echo's sides are not linked.
        TimeFromEcho(settings, 'L', first);
        isFiltered = settings.Flag("Filter_On");
        if (isFiltered) {
            low = settings.Number("Filter_HighPassFrequency");
            high = settings.Number("Filter_LowPassFrequency");
        }
    }

    const double feedback = settings.Number("Feedback");
    // Eight lines have seven steps between them, so the last line's high pass reaches 400 Hz and
    // its low pass 4000 Hz. From a low edge of 50 Hz the step is 50, giving 50, 100 and so on up
    // to 400.
    const double highPassStep = (400.0 - low) / 7.0;
    const double lowPassStep = (high - 4000.0) / 7.0;
    DelayLayout layout{.mix = settings.Number("DryWet")};
    for (int t = 0; t < kTaps; ++t) {
        DelayTap tap;
        tap.enabled = true;
        tap.synced = first.synced;
        // The third line (t = 2) sounds after three steps.
        tap.lengthEighths = (t + 1) * first.lengthEighths;
        tap.timeMs = (t + 1) * first.timeMs;
        // The lines themselves are the repeats, so feedback becomes a falling volume and the
        // line's own feedback stays 0. A feedback of 0.5 gives 1, 0.5, 0.25 and so on.
        tap.volume = t == 0 ? 1.0 : std::pow(feedback, t);
        tap.pan = t % 2;
        if (isFiltered) {
            // The high pass comes first because the low pass must stay at least 1 Hz above it. The
            // limit of 19999 leaves room for that below 20000.
            tap.highPassHz = std::max(std::min(low + t * highPassStep, 19999.0), 20.0);
            tap.lowPassHz =
                std::max(std::min(high - t * lowPassStep, 20000.0), tap.highPassHz + 1.0);
        }
        layout.taps.push_back(tap);
    }
    return layout;
}

/// "FilterDelay": three lines of their own.
DelayLayout ThreeLineLayout(const DelaySettings& settings)
{
    // The dry level is turned into a mix: 0.25 dry gives 0.75.
    DelayLayout layout{.mix = 1.0 - settings.Number("DryVolume")};
    for (char line = '1'; line <= '3'; ++line) {
        const auto name = [line](std::string_view base) { return fmt::format("{}{}", base, line); };
        // Added before the switch is checked, so that a line that is off still keeps its place and
        // the later ones their numbers.
        DelayTap& tap = layout.taps.emplace_back();
        if (!settings.Flag(name("On")))
            continue;
        tap.enabled = true;
        tap.synced = settings.Flag(name("DelayTimeSwitch"));
        if (tap.synced)
            tap.lengthEighths =
                BeatLength(settings, name("BeatDelayEnum"), name("BeatDelayOffset"));
        else
            tap.timeMs = settings.Number(name("DelayTime"));
        tap.feedback = settings.Number(name("Feedback"));
        tap.volume = settings.Number(name("Volume"));
        // From -1..1 to 0..1, so a centred 0 becomes 0.5.
        tap.pan = (settings.Number(name("Pan")) + 1.0) * 0.5;
        if (settings.Flag(name("FilterOn"))) {
            const double middle = settings.Number(name("MidFreq"));
            const double factor = std::pow(2.0, settings.Number(name("BandWidth")) * 0.5);
            tap.highPassHz = middle / factor;
            tap.lowPassHz = middle * factor;
        }
    }
    return layout;
}

/// "Echo" in stereo: two lines, linked or not.
DelayLayout EchoLayout(const DelaySettings& settings)
{
    DelayLayout layout{.taps = std::vector<DelayTap>(2), .mix = settings.Number("DryWet")};
    DelayTap& left = layout.taps[0];
    DelayTap& right = layout.taps[1];
    left.enabled = right.enabled = true;
    TimeFromEcho(settings, 'L', left);
    // Copies the timing only in effect, as feedback, pan and filters are set for both lines below.
    if (settings.Flag("Delay_TimeLink"))
        right = left;
    else
        TimeFromEcho(settings, 'R', right);
    left.feedback = right.feedback = settings.Number("Feedback");
    left.pan = 0.0;
    right.pan = 1.0;
    if (settings.Flag("Filter_On")) {
        left.highPassHz = right.highPassHz = settings.Number("Filter_HighPassFrequency");
        left.lowPassHz = right.lowPassHz = settings.Number("Filter_LowPassFrequency");
    }
    return layout;
}

// Picks the layout from the element's name and its mode switches. An Echo counts as stereo only
// when its channel mode reads "0"; any other text, even an empty one, gives ping-pong.
DelayLayout ChooseLayout(const DelaySettings& settings, std::string_view kind)
{
    const std::string_view pingPong = settings.Text("DelayLine_PingPong");
    if (kind == "CrossDelay" || (kind == "Delay" && pingPong == "false"))
        return StereoLayout(settings, kind == "CrossDelay");
    if (kind == "PingPongDelay" || (kind == "Delay" && pingPong == "true") ||
        (kind == "Echo" && settings.Text("ChannelMode") != "0"))
        return PingPongLayout(settings, kind);
    if (kind == "FilterDelay")
        return ThreeLineLayout(settings);
    if (kind == "Echo")
        return EchoLayout(settings);
    // An unknown device, or a "Delay" whose ping-pong switch is neither "true" nor "false", gets
    // no lines and the default mix.
    return {};
}

// Holds a value within 0..1. NaN passes through, and the caller's check for finite values then
// drops it.
double Limited(double value)
{
    return std::max(std::min(value, 1.0), 0.0);
}

/// The plug-in's parameters: its wet and dry levels, then ten for each line, of which the stereo
/// width is not written.
constexpr int kWetLevel = 0;
constexpr int kDryLevel = 1;
constexpr int kParamsPerTap = 10;
// Indices for the first line; each further line adds ten, so the third line's pan is 31. The gap
// at 9 is the unwritten width.
enum TapParam : int {
    kTapEnabled = 2,
    kTapTimeLength = 3,
    kTapMusicalLength = 4,
    kTapFeedback = 5,
    kTapLowPass = 6,
    kTapHighPass = 7,
    kTapResolution = 8,
    kTapVolume = 10,
    kTapPan = 11,
};

/// What the parameters span.
constexpr double kLongestEighths = 256.0;
// The divisors turn real units into the 0..1 of the parameters: 500 ms gives 0.05, and 8 eighths
// give 0.03125.
constexpr double kLongestMs = 10000.0;
constexpr double kHighestHz = 20000.0;

void WriteTaps(MediaTrack* track, int fx, const std::vector<DelayTap>& taps)
{
    // A value that is not finite is skipped, which leaves the parameter as the loaded state set
    // it.
    const auto set = [&](int parameter, double value) {
        if (std::isfinite(value))
            reaper::TrackFX_SetParam(track, fx, parameter, value);
    };
    set(kWetLevel, 1.0);
    set(kDryLevel, 0.0);
    for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
        const DelayTap& tap = taps[i];
        const int b = kParamsPerTap * i;
        set(b + kTapEnabled, tap.enabled ? 1.0 : 0.0);
        // The loaded state already has sensible values for a line that is off.
        if (!tap.enabled)
            continue;
        if (tap.synced)
            set(b + kTapMusicalLength, Limited(tap.lengthEighths / kLongestEighths));
        else
            set(b + kTapTimeLength, Limited(tap.timeMs / kLongestMs));
        set(b + kTapFeedback, Limited(tap.feedback * 0.5));
        set(b + kTapLowPass, Limited(tap.lowPassHz / kHighestHz));
        set(b + kTapHighPass, Limited(tap.highPassHz / kHighestHz));
        set(b + kTapResolution, 1.0);
        set(b + kTapVolume, Limited(tap.volume * 0.5));
        set(b + kTapPan, Limited(tap.pan));
    }
}

} // namespace

void TranslateDelay(const DeviceTarget& target, pugi::xml_node device)
{
    const std::string_view kind = device.name();
    target.state.Log("\n        FX {}: Adding ReaDelay as substitute for {}", FxNumber(), kind);
    const std::optional<PlacedEffect> placed = PlaceEffect(target, "ReaDelay (Cockos)");
    // An effect whose name cannot be read back counts as not loaded.
    const std::string name = placed ? EffectName(target.track, placed->fx) : "";
    if (name.empty()) {
        target.state.log += "\nWARNING: Could not load ReaDelay (Cockos) plugin.";
        return;
    }
    const int fx = placed->fx;
    reaper::TrackFX_SetOpen(target.track, fx, false);
    reaper::TrackFX_SetNamedConfigParm(target.track, fx, "renamed_name", std::string{kind}.c_str());
    // Must come before the taps are written, because it replaces the plug-in's whole state.
    reaper::TrackFX_SetNamedConfigParm(target.track, fx, "vst_chunk_program",
                                       DefaultDelayState().c_str());
    target.state.Log(" (verification: plugin {} is \"{}\")", placed->added, name);

    const DelaySettings settings{device};
    const DelayLayout layout = ChooseLayout(settings, kind);
    WriteTaps(target.track, fx, layout.taps);
    // The plug-in itself is set fully wet, so the mix goes to the host's own wet control, second
    // from the end: index 83 of 85. The check on the count rules out a negative index.
    const int count = reaper::TrackFX_GetNumParams(target.track, fx);
    if (count > 2 && std::isfinite(layout.mix))
        reaper::TrackFX_SetParam(target.track, fx, count - 2, layout.mix);

    const int bypass = FindBypassParam(target.state, target.track, fx);
    // Only an explicit "false" bypasses the effect; a missing switch leaves it running.
    if (bypass != kNoIndex && settings.Text("On") == "false") {
        reaper::TrackFX_SetParam(target.track, fx, bypass, 1.0);
        target.state.log += " BYPASSED";
    }
    CountAddedEffect();
}

} // namespace orvik::live
