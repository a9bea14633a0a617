#include "live_import/audio_clip.h"

#include "live_import/clip_header.h"
#include "live_import/sample_file.h"
#include "live_import/values.h"
#include "live_import/warp_markers.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>

namespace orvik::live {
namespace {

enum class Sign { Negative, Zero, Positive };

/// What a loop case does to the clip's place and offset.
enum class Start { AtSampleStart, AtClipStart, TrimmedByLoopStart, DelayedByLeadIn };

enum class Warning { None, DoubtfulLoopStart, DoubtfulStartRelative, BadStartRelative };

/// An item can only loop its whole source, so not all of Live's loops can be matched.
struct LoopCase {
    bool loops;
    Sign loopStart;
    Sign startRelative;
    /// Its name in the log.
    int number;
    Start start;
    Warning warning = Warning::None;
};

using enum Sign;
using enum Start;
using enum Warning;

constexpr LoopCase kLoopCases[] = {
    {false, Zero, Zero, 1, AtClipStart},
    {false, Positive, Zero, 2, AtClipStart},
    {false, Negative, Zero, 3, AtClipStart, DoubtfulLoopStart},
    {true, Zero, Zero, 4, AtClipStart},
    {true, Zero, Positive, 5, AtClipStart},
    {true, Positive, Zero, 6, AtClipStart},
    {true, Positive, Positive, 7, AtClipStart, DoubtfulStartRelative},
    {true, Positive, Negative, 8, TrimmedByLoopStart, DoubtfulStartRelative},
    {true, Negative, Zero, 9, AtSampleStart},
    {true, Negative, Positive, 10, AtSampleStart, DoubtfulStartRelative},
    {true, Zero, Negative, 11, DelayedByLeadIn},
    {true, Negative, Negative, 12, AtSampleStart, BadStartRelative},
};

constexpr LoopCase kUnloopedWithRelativeStart{
    .number = 2, .start = AtClipStart, .warning = DoubtfulStartRelative};

/// Where the item lies, in beats, and where in the clip's material it begins.
struct Placement {
    double start = 0.0;
    double end = 0.0;
    double offset = 0.0;
};

Sign SignOf(double value)
{
    if (value == 0.0)
        return Zero;
    return value < 0.0 ? Negative : Positive;
}

const LoopCase& FindLoopCase(const ClipHeader& clip)
{
    const auto found = std::ranges::find_if(kLoopCases, [&](const LoopCase& row) {
        return row.loops == clip.loops && row.loopStart == SignOf(clip.loopStart) &&
               row.startRelative == SignOf(clip.startRelative);
    });
    return found == std::end(kLoopCases) ? kUnloopedWithRelativeStart : *found;
}

Placement Place(const ClipHeader& clip, Start start)
{
    switch (start) {
    case AtClipStart:
        return {clip.start, clip.end, clip.loopStart + (clip.loops ? clip.startRelative : 0.0)};
    case TrimmedByLoopStart: return {clip.start + clip.loopStart, clip.end};
    case DelayedByLeadIn: return {clip.start - clip.startRelative, clip.end - clip.startRelative};
    case AtSampleStart: break;
    }
    return {clip.start, clip.end};
}

void AddWarning(const TrackImport& target, const ClipHeader& clip, Warning warning)
{
    const bool blamesLoopStart = warning == DoubtfulLoopStart;
    target.state.clipWarnings.push_back(fmt::format(
        "WARN: {}Bad AudClip Import: {} {}={:f}", warning == BadStartRelative ? "" : "?",
        DescribeClip(target, clip), blamesLoopStart ? "LoopStart" : "StartRel",
        blamesLoopStart ? clip.loopStart : clip.startRelative));
}

void SetSource(ImportState& state, MediaItem_Take* take, const std::string& path)
{
    PCM_source* source = reaper::PCM_Source_CreateFromFile(path.c_str());
    if (!source) {
        state.Log("\nWARN: Failed to create source from: {}. Using fallback: {}", path,
                  kFallbackAudioFile);
        source = reaper::PCM_Source_CreateFromFile(kFallbackAudioFile);
    }
    if (source && !reaper::SetMediaItemTake_Source(take, source))
        reaper::PCM_Source_Destroy(source);
}

void ImportFades(MediaItem* item, pugi::xml_node fades, const Placement& place)
{
    constexpr int kLinearFade = 0;
    const double inBeats = std::max(ReadBeats(fades.child("FadeInLength")), 0.0);
    const double outBeats = std::max(ReadBeats(fades.child("FadeOutLength")), 0.0);
    SetNumber(item, "C_FADEINSHAPE", kLinearFade);
    SetNumber(item, "C_FADEOUTSHAPE", kLinearFade);
    SetNumber(item, "D_FADEINLEN", SecondsBetween(place.start, place.start + inBeats));
    SetNumber(item, "D_FADEOUTLEN", SecondsBetween(place.end - outBeats, place.end));
    SetNumber(item, "D_FADEINDIR", -kFadeCurve.Clamp(ReadNumber(fades.child("FadeInCurveSlope"))));
    SetNumber(item, "D_FADEOUTDIR", kFadeCurve.Clamp(ReadNumber(fades.child("FadeOutCurveSlope"))));
}

void ImportWarping(const ImportState& state, MediaItem_Take* take, pugi::xml_node warpMarkers,
                   const Placement& place)
{
    constexpr int kNewMarker = -1;
    const double bpm = TempoAtBeat(state.tempoEvents, place.start);
    const double rate = ComputeWarpRate(warpMarkers, bpm);
    SetNumber(take, "D_PLAYRATE", rate);
    SetNumber(take, "D_STARTOFFS", BeatsToSeconds(place.offset, bpm) * rate);

    const double itemSeconds = SecondsAt(place.start);
    for (const WarpMarker& marker : ReadDistinctWarpMarkers(warpMarkers)) {
        const double seconds = SecondsAt(place.start + marker.beat - place.offset) - itemSeconds;
        reaper::SetTakeStretchMarker(take, kNewMarker, seconds * rate, &marker.sampleSeconds);
    }
}

void FillTake(const ImportState& state, MediaItem_Take* take, pugi::xml_node clip,
              const Placement& place)
{
    constexpr double kCentsPerSemitone = 100.0;
    SetNumber(take, "D_PITCH",
              kTransposeSemitones.Clamp(ReadNumber(clip.child("PitchCoarse"))) +
                  kDetuneCents.Clamp(ReadNumber(clip.child("PitchFine"))) / kCentsPerSemitone);

    // An unwarped clip may keep markers from before, which mean nothing.
    if (ReadFlag(clip.child("IsWarped")))
        ImportWarping(state, take, clip.child("WarpMarkers"), place);
    else
        SetNumber(take, "D_STARTOFFS", place.offset);
}

void FillItem(MediaItem* item, pugi::xml_node clip, const ClipHeader& header,
              const Placement& place)
{
    reaper::SetMediaItemPosition(item, SecondsAt(place.start), /*refresh=*/true);
    SetNumber(item, "D_LENGTH", SecondsBetween(place.start, place.end));
    SetNumber(item, "B_LOOPSRC", header.loops);
    SetNumber(item, "D_VOL", kClipGain.Clamp(ReadNumber(clip.child("SampleVolume"))));
    ImportFades(item, clip.child("Fades"), place);
    if (header.isDisabled)
        SetNumber(item, "B_MUTE", 1.0);
}

} // namespace

void ImportAudioClip(const TrackImport& target, pugi::xml_node clip)
{
    ImportState& state = target.state;
    const ClipHeader header = ReadClipHeader(clip);
    const std::string path = FindClipSamplePath(state, clip, header.name);
    const LoopCase& loopCase = FindLoopCase(header);
    state.Log("\n AudioClip: {}Item{}", header.name, loopCase.number);
    if (loopCase.warning != None)
        AddWarning(target, header, loopCase.warning);

    const Placement place = Place(header, loopCase.start);
    if (!target.track || place.end <= place.start)
        return;
    MediaItem* item = reaper::AddMediaItemToTrack(target.track);
    MediaItem_Take* take = item ? reaper::AddTakeToMediaItem(item) : nullptr;
    if (!take)
        return;

    SetSource(state, take, path);
    SetText(take, "P_NAME", header.name);
    FillItem(item, clip, header, place);
    FillTake(state, take, clip, place);
    reaper::UpdateItemInProject(item);
}

} // namespace orvik::live
