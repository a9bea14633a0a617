/*
 * Turns an audio clip of a Live set into media items. `PlanAudioClip` reads the clip's values,
 * moves a start before the song to beat 0 and has the takes planned within the caller's budget.
 * `ImportAudioClip` later takes the finished plans out of the import state, where they are kept by
 * the clip's XML node, and builds one item for each. Planning therefore has to come first: a clip
 * without stored plans is logged but gets no item.
 */
#include "live_import/audio_clip.h"

#include "live_import/clip_header.h"
#include "live_import/clip_playback.h"
#include "live_import/sample_file.h"
#include "live_import/take_section.h"
#include "live_import/tempo_map.h"
#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>
#include <span>

namespace orvik::live {
namespace {

enum class Sign { Negative, Zero, Positive };

/// The import log names each clip's combination of loop settings by its number.
struct LoopCase {
    bool loops;
    Sign loopStart;
    Sign startRelative;
    int number;
};

using enum Sign;

// The signs alone choose the row: a looped clip with a loop start of 4 and a relative start of 0
// is number 6.
constexpr LoopCase kLoopCases[] = {
    {false, Zero, Zero, 1},         {false, Positive, Zero, 2},    {false, Negative, Zero, 3},
    {true, Zero, Zero, 4},          {true, Zero, Positive, 5},     {true, Positive, Zero, 6},
    {true, Positive, Positive, 7},  {true, Positive, Negative, 8}, {true, Negative, Zero, 9},
    {true, Negative, Positive, 10}, {true, Zero, Negative, 11},    {true, Negative, Negative, 12},
};

constexpr int kUnloopedWithRelativeStart = 2;

/// Live's warp mode that lets the pitch follow the speed.
constexpr int kRePitchMode = 3;

Sign SignOf(double value)
{
    // An exact comparison, so even a tiny offset from zero counts as positive or negative.
    if (value == 0.0)
        return Zero;
    return value < 0.0 ? Negative : Positive;
}

int LoopCaseNumber(const ClipHeader& clip)
{
    const auto found = std::ranges::find_if(kLoopCases, [&](const LoopCase& row) {
        return row.loops == clip.loops && row.loopStart == SignOf(clip.loopStart) &&
               row.startRelative == SignOf(clip.startRelative);
    });
    // The table has all nine looped combinations, so only an unlooped clip with a relative start
    // other than zero ends up here without a row.
    return found == std::end(kLoopCases) ? kUnloopedWithRelativeStart : found->number;
}

ClipContent ReadContent(const ImportState& state, pugi::xml_node clip, const ClipHeader& header)
{
    constexpr double kSecondsPerMinute = 60.0;
    // Seconds per beat at the clip's own start, before that is moved to the song's start: 0.5 at a
    // tempo of 120.
    const double unstretched = kSecondsPerMinute / TempoAtBeat(state.tempo.events, header.start);
    // A rate that is missing or zero gives a frame length of 0 below instead of a division by
    // zero.
    const double sampleRate = ReadNumber(ChildAt(clip, "SampleRef", "DefaultSampleRate"));
    return {
        .start = header.start,
        .end = header.end,
        .loops = header.loops,
        .loopStart = header.loopStart,
        .loopEnd = header.loopEnd,
        .startRelative = header.startRelative,
        .isWarped = ReadFlag(clip.child("IsWarped")),
        .warp = WarpMap{ReadWarpMarkers(clip.child("WarpMarkers")), unstretched},
        .frameSeconds = sampleRate > 0.0 ? 1.0 / sampleRate : 0.0,
    };
}

/// Live plays nothing before the song's start: a clip that begins before it plays on from there, at
/// the place in the clip that Live has reached.
ClipContent FromSongStart(ClipContent clip, const LiveTempo& tempo)
{
    if (!(clip.start < 0.0))
        return clip;
    // A warped clip counts its content in beats, an unwarped one in seconds. A start at beat -4
    // with a steady tempo of 120 skips 4 beats in the first case and 2 seconds in the second. A
    // looped clip takes this up in its relative start, so that the loop itself stays in place; an
    // unlooped one in `loopStart`.
    const double skipped =
        clip.isWarped ? -clip.start : tempo.SecondsAt(0.0) - tempo.SecondsAt(clip.start);
    (clip.loops ? clip.startRelative : clip.loopStart) += skipped;
    // The end stays where it is, so the clip gets shorter by the part before the song.
    clip.start = 0.0;
    return clip;
}

/// A line for each way in which the takes play less than Live does.
void AddSimplificationWarnings(const TrackImport& target, const ClipHeader& clip,
                               std::span<const TakePlan> plans)
{
    // Takes a pointer to one of the flags, so each kind of warning appears once for a clip,
    // however many of its plans have it.
    const auto anyPlan = [&](bool Simplifications::*what) {
        return std::ranges::any_of(plans,
                                   [&](const TakePlan& plan) { return plan.simplified.*what; });
    };
    std::vector<std::string>& warnings = target.state.clipWarnings;
    const std::string clipName = DescribeClip(target, clip);
    // A loop that holds nothing cannot be repeated: such a clip plays on from its start.
    if (anyPlan(&Simplifications::isUnlooped))
        warnings.push_back(fmt::format("WARN: ?Bad AudClip Import: {} LoopStart={:f}: its loop has "
                                       "no length, so it is imported unlooped",
                                       clipName, clip.loopStart));
    if (anyPlan(&Simplifications::playsFromSampleStart))
        warnings.push_back(fmt::format("WARN: AudClip Import: {}: its warp is too steep to follow, "
                                       "so it plays from the sample's start",
                                       clipName));
    if (anyPlan(&Simplifications::isThinned))
        warnings.push_back(fmt::format("WARN: AudClip Import: {}: it bends more often than {} "
                                       "stretch markers can follow, so it strays from Live",
                                       clipName, kMostStretchMarkers));
}

MediaItem_Take* SetSource(ImportState& state, MediaItem* item, MediaItem_Take* take,
                          const std::string& path, const std::optional<SampleSection>& section)
{
    PCM_source* source = reaper::PCM_Source_CreateFromFile(path.c_str());
    if (!source) {
        // The take still gets a source when the sample cannot be opened, so the item keeps its
        // place and settings.
        state.Log("\nWARN: Failed to create source from: {}. Using fallback: {}", path,
                  kFallbackAudioFile);
        source = reaper::PCM_Source_CreateFromFile(kFallbackAudioFile);
    }
    // The take owns the source only once it has accepted it. After a refusal it is still ours and
    // has to be destroyed here.
    if (source && !reaper::SetMediaItemTake_Source(take, source))
        reaper::PCM_Source_Destroy(source);
    // A section can only be cut from a source that is there.
    if (!section || !reaper::GetMediaItemTake_Source(take))
        return take;
    // The section may play through another take than the one passed in, so the caller has to go on
    // with the result. If that fails, the original take stays in use.
    MediaItem_Take* playing = PlaySection(item, *section);
    return playing ? playing : take;
}

// Where an item lies among those of its clip. A clip may become several items in a row, and only
// the outer edges carry its fades.
struct Edges {
    bool isFirst = true;
    bool isLast = true;
};

void ImportFades(MediaItem* item, pugi::xml_node fades, double clipStart, const TakePlan& plan,
                 Edges edges)
{
    constexpr int kLinearFade = 0;
    // Live's fades never overlap: past the item's length, the fade out gives way first.
    const double beats = std::max(plan.endBeat - plan.startBeat, 0.0);
    // Of a clip that begins before the song, the part of the fade in that lies before it is
    // unheard.
    const double fadeInBeats =
        ReadBeats(fades.child("FadeInLength")) - (plan.startBeat - clipStart);
    // With a fade in of 3 beats and a clip that began at beat -1, an item at beat 0 keeps 2 beats
    // of it. A fade that ended before the song becomes 0.
    const double inBeats = edges.isFirst ? std::clamp(fadeInBeats, 0.0, beats) : 0.0;
    // In an item of 4 beats with a fade in of 3, a fade out of 2 is cut to 1. The upper bound
    // cannot fall below zero, as `std::clamp` requires, because the fade in is already limited to
    // the item's beats.
    const double outBeats =
        edges.isLast ? std::clamp(ReadBeats(fades.child("FadeOutLength")), 0.0, beats - inBeats)
                     : 0.0;
    SetNumber(item, "C_FADEINSHAPE", kLinearFade);
    SetNumber(item, "C_FADEOUTSHAPE", kLinearFade);
    // Each fade is converted between its own two beats, so a tempo change inside the item is
    // counted where it happens.
    SetNumber(item, "D_FADEINLEN", SecondsBetween(plan.startBeat, plan.startBeat + inBeats));
    SetNumber(item, "D_FADEOUTLEN", SecondsBetween(plan.endBeat - outBeats, plan.endBeat));
    // The slope of the fade in changes its sign, that of the fade out does not.
    SetNumber(item, "D_FADEINDIR", -kFadeCurve.Clamp(ReadNumber(fades.child("FadeInCurveSlope"))));
    SetNumber(item, "D_FADEOUTDIR", kFadeCurve.Clamp(ReadNumber(fades.child("FadeOutCurveSlope"))));
}

void FillItem(MediaItem* item, pugi::xml_node clip, const ClipHeader& header, const TakePlan& plan,
              Edges edges)
{
    reaper::SetMediaItemPosition(item, plan.position, /*refresh=*/true);
    SetNumber(item, "D_LENGTH", plan.length);
    // Only a plan with a section repeats its source; the others play it once.
    SetNumber(item, "B_LOOPSRC", plan.section.has_value());
    SetNumber(item, "D_VOL", kClipGain.Clamp(ReadNumber(clip.child("SampleVolume"))));
    ImportFades(item, clip.child("Fades"), header.start, plan, edges);
    if (header.isDisabled)
        SetNumber(item, "B_MUTE", 1.0);
}

void FillTake(MediaItem_Take* take, pugi::xml_node clip, const TakePlan& plan)
{
    constexpr double kCentsPerSemitone = 100.0;
    constexpr int kNewMarker = -1;
    // The two parts are limited separately and then added in semitones: -3 semitones and 25 cents
    // give -2.75.
    SetNumber(take, "D_PITCH",
              kTransposeSemitones.Clamp(ReadNumber(clip.child("PitchCoarse"))) +
                  kDetuneCents.Clamp(ReadNumber(clip.child("PitchFine"))) / kCentsPerSemitone);
    // The warp mode counts only while the clip is warped, since an unwarped clip may still carry
    // one.
    const bool isRePitched =
        ReadFlag(clip.child("IsWarped")) && ReadInt(clip.child("WarpMode")) == kRePitchMode;
    // Pitch is preserved at other speeds, except in the mode where it is meant to follow them.
    SetNumber(take, "B_PPITCH", !isRePitched);
    SetNumber(take, "D_PLAYRATE", plan.playrate);
    SetNumber(take, "D_STARTOFFS", plan.startOffset);
    // Index -1 adds a marker instead of changing one. Each pairs a time in the take with the time
    // in the source that is heard there.
    for (const StretchPoint& marker : plan.stretchMarkers)
        reaper::SetTakeStretchMarker(take, kNewMarker, marker.takeSeconds, &marker.sourceSeconds);
}

void AddItem(const TrackImport& target, pugi::xml_node clip, const ClipHeader& header,
             const std::string& path, const TakePlan& plan, Edges edges)
{
    MediaItem* item = reaper::AddMediaItemToTrack(target.track);
    MediaItem_Take* take = item ? reaper::AddTakeToMediaItem(item) : nullptr;
    // Covers both failures, as no take is asked for without an item.
    if (!take)
        return;
    // What follows has to be written to the take that plays, which need not be the one just added.
    take = SetSource(target.state, item, take, path, plan.section);
    SetText(take, "P_NAME", header.name);
    FillItem(item, clip, header, plan, edges);
    FillTake(take, clip, plan);
    // Comes last, so the host sees the item with all its values set.
    reaper::UpdateItemInProject(item);
}

} // namespace

std::optional<std::vector<TakePlan>> PlanAudioClip(const ImportState& state, pugi::xml_node clip,
                                                   WorkBudget& budget)
{
    const LiveTempo& tempo = state.tempo.live;
    // The shift to the song's start comes before the planning, so the plans hold no part from
    // before it.
    return PlanAudioTakes(FromSongStart(ReadContent(state, clip, ReadClipHeader(clip)), tempo),
                          tempo, budget);
}

void ImportAudioClip(const TrackImport& target, pugi::xml_node clip)
{
    ImportState& state = target.state;
    const ClipHeader header = ReadClipHeader(clip);
    const std::string path = FindClipSamplePath(state, clip, header.name);
    state.Log("\n AudioClip: {}Item{}", header.name, LoopCaseNumber(header));
    // Every clip of the set was planned before any was built.
    auto planned = state.audioTakes.extract(clip.internal_object());
    // `extract` has removed the entry from the state, so the plans are used once; a second import
    // of the same clip would add no items.
    const std::vector<TakePlan> plans =
        planned.empty() ? std::vector<TakePlan>{} : std::move(planned.mapped());
    AddSimplificationWarnings(target, header, plans);
    // Without a track the clip is still logged and its warnings are kept, but nothing is built.
    if (!target.track)
        return;

    // A single plan is both first and last and gets both fades. Of three, the first gets the fade
    // in, the third the fade out, and the middle one neither.
    for (std::size_t i = 0; i < plans.size(); ++i)
        AddItem(target, clip, header, path, plans[i], {i == 0, i + 1 == plans.size()});
}

} // namespace orvik::live
