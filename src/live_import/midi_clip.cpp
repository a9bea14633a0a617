/*
 * Turns one clip of the set into a MIDI item on the host's track. The header is first cut at the
 * song's start and then laid out; the order matters, as the cut changes the values that the layout
 * is chosen by. The notes and envelopes are given the same window, so both count from one beat. A
 * layout that is not faithful leaves a warning in the shared state and a colour on the item.
 */
#include "live_import/midi_clip.h"

#include "live_import/clip_header.h"
#include "live_import/midi_events.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>
#include <cmath>

namespace orvik::live {
namespace {

constexpr std::string_view kNoGroove = "-1";

/// What becomes of a clip's loop settings, in beats.
struct Layout {
    MidiWindow window;
    // A beat of the song, while the window is in the clip's own beats.
    double sourceEnd = 0.0;
    // Counted from the start of the window.
    double startOffset = 0.0;
    bool loops = false;
    /// False when the item will not sound as the clip did.
    bool isFaithful = true;
};

/// Live plays nothing before the song's start: a clip that begins before it plays on from there, at
/// the place in its notes, or in its loop, that Live has reached.
ClipHeader FromSongStart(ClipHeader clip)
{
    if (!(clip.start < 0.0))
        return clip;
    // `end` stays where it is, so the clip loses what is skipped.
    const double skipped = -clip.start;
    const double loopLength = clip.loopEnd - clip.loopStart;
    // Without a loop the window itself moves on. With one, the place in it wraps: a clip at -6
    // that starts 1 beat into a 4-beat loop has reached fmod(1 + 6, 4) = 3 at beat 0.
    if (!clip.loops)
        clip.loopStart += skipped;
    else if (clip.startRelative + skipped >= loopLength && loopLength > 0.0)
        clip.startRelative = std::fmod(clip.startRelative + skipped, loopLength);
    else
        clip.startRelative += skipped;
    clip.start = 0.0;
    return clip;
}

Layout LayOut(const ClipHeader& clip)
{
    const double loopLength = clip.loopEnd - clip.loopStart;
    // A loop shorter than a tick, or one that ends before it starts, cannot serve as a pass, so
    // the clip's length stands in.
    const double passLength = loopLength >= 1.0 / kTicksPerBeat ? loopLength : clip.Length();

    if (clip.loopStart >= 0.0 && !clip.loops && clip.startRelative == 0.0)
        return {.window = {clip.loopStart, loopLength}, .sourceEnd = clip.end};
    if (clip.loopStart >= 0.0 && clip.loops && clip.startRelative >= 0.0) {
        // A clip from 16 to 32 that starts 1 beat into a loop from 8 to 12 gets the window {8, 4},
        // a source end of 20 and an offset of 1.
        return {.window = {clip.loopStart, passLength},
                .sourceEnd = clip.start + passLength,
                .startOffset = clip.startRelative,
                .loops = true};
    }
    // A loop may start playing before its own start. Until the clip reaches the loop's end, that
    // is one stretch of its material, which the source holds up to the loop's end.
    const double firstBeat = clip.loopStart + clip.startRelative;
    // A loop from 4 to 8 entered at -2 starts at beat 2. A clip of 6 beats ends at 2 + 6 = 8, just
    // within it, and gets the window {2, 6}; a longer one would have to repeat from 4, not from 2.
    if (clip.loops && clip.startRelative < 0.0 && firstBeat >= 0.0 &&
        firstBeat + clip.Length() <= clip.loopEnd) {
        return {.window = {firstBeat, clip.loopEnd - firstBeat}, .sourceEnd = clip.end};
    }
    // What is left, such as a loop start below 0, has its negative values raised to 0 and plays
    // without repeating.
    return {.window = {std::max(clip.loopStart, 0.0), passLength},
            .sourceEnd = clip.end,
            .startOffset = std::max(clip.startRelative, 0.0),
            .isFaithful = false};
}

void FillItem(MediaItem* item, const ClipHeader& clip, const Layout& layout)
{
    constexpr int kUseCustomColor = 0x1000000;
    SetNumber(item, "B_LOOPSRC", layout.loops);
    // The item was made as long as its source; a looping one is stretched here to the clip's
    // length, and the host repeats the source to fill it.
    SetNumber(item, "D_LENGTH", SecondsBetween(clip.start, clip.end));
    if (clip.isDisabled)
        SetNumber(item, "B_MUTE", 1.0);
    if (!layout.isFaithful) {
        const int orange = reaper::ColorToNative(255, 80, 0);
        // The host ignores the colour without this flag.
        SetNumber(item, "I_CUSTOMCOLOR", orange | kUseCustomColor);
    }
}

void NoteGroove(const TrackImport& target, pugi::xml_node clip, const ClipHeader& header)
{
    const pugi::xml_node groove = ChildAt(clip, "GrooveSettings", "GrooveId");
    if (!groove || GetAttributeString(groove) == kNoGroove)
        return;
    // The names are copies, but the groove's id is a view of the set's text, which the same state
    // holds.
    target.state.grooveWarnings.push_back({.hostIndex = target.hostIndex,
                                           .trackName = ShownTrackName(target.track),
                                           .bar = header.Bar(),
                                           .startBeat = header.start,
                                           .grooveId = GetAttributeString(groove),
                                           .clipName = header.name});
}

} // namespace

void ImportMidiClip(const TrackImport& target, pugi::xml_node clip, pugi::xml_node controllers)
{
    ImportState& state = target.state;
    const ClipHeader header = FromSongStart(ReadClipHeader(clip));
    const Layout layout = LayOut(header);
    // Comes before the check for a track and a length, so a clip that gets no item is reported
    // too.
    if (!layout.isFaithful) {
        state.clipWarnings.push_back(
            fmt::format("WARN: Bad MIDI Clip Import: {} LoopStart={:f} StartRel={:f}",
                        DescribeClip(target, header), header.loopStart, header.startRelative));
    }
    if (!target.track || header.Length() <= 0.0)
        return;

    const bool inQuarterNotes = true;
    MediaItem* item = reaper::CreateNewMIDIItemInProj(target.track, header.start, layout.sourceEnd,
                                                      &inQuarterNotes);
    MediaItem_Take* take = item ? reaper::GetTake(item, 0) : nullptr;
    if (!take)
        return;

    SetText(take, "P_NAME", header.name);
    // The host takes this offset in seconds. The tempo at the clip's start converts all of it: 1
    // beat at 120 bpm is 0.5 s.
    SetNumber(take, "D_STARTOFFS",
              BeatsToSeconds(layout.startOffset, TempoAtBeat(state.tempo.events, header.start)));
    FillItem(item, header, layout);
    NoteGroove(target, clip, header);

    ImportMidiNotes(take, ChildAt(clip, "Notes", "KeyTracks"), layout.window);
    ImportClipEnvelopes(state, take, ChildAt(clip, "Envelopes", "Envelopes"), controllers,
                        layout.window);
    // The notes and controllers went in with sorting put off, so this must follow both.
    reaper::MIDI_Sort(take);
}

} // namespace orvik::live
