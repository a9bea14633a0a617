/*
 * Works out how a take's source repeats within its item: the number of further passes, the pass at
 * a given time, the length of a MIDI source in ticks and the window of source ticks around a
 * position. Items are measured in project seconds, which the host converts to ticks for the take.
 * For MIDI, the loop count and the window use the same helpers and so agree on pass numbers, which
 * start at 0. Whether a take ignores the project tempo is read from its state chunk, and a caller
 * that already has the flag can pass it in.
 */
#include "midi_editor/take_loops.h"

#include "base/line_tokenizer.h"
#include "base/optional_output.h"
#include "core/chunks/chunk_walker.h"
#include "core/chunks/take_patcher.h"
#include "platform/reaper/functions.h"
#include "project/grid/take_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvik {
namespace {

// In project seconds. A null `item` means that there is no take or that it has no item; callers
// test this before using the times.
struct ItemSpan {
    MediaItem* item = nullptr;
    double start = 0.0;
    double end = 0.0;
};

ItemSpan SpanOf(MediaItem_Take* take)
{
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    if (!item)
        return {};
    const double start = reaper::GetMediaItemInfo_Value(item, "D_POSITION");
    return {item, start, start + reaper::GetMediaItemInfo_Value(item, "D_LENGTH")};
}

bool IsLooped(MediaItem* item)
{
    return reaper::GetMediaItemInfo_Value(item, "B_LOOPSRC") != 0.0;
}

/// Where the source would start if the item showed it from its beginning.
double SourceStart(MediaItem_Take* take, const ItemSpan& span)
{
    return span.start - reaper::GetMediaItemTakeInfo_Value(take, "D_STARTOFFS");
}

/// The source's length in project seconds from `start`; the host gives a MIDI source's in quarters.
double SourceSeconds(MediaItem_Take* take, double start)
{
    PCM_source* source = reaper::GetMediaItemTake_Source(take);
    if (!source)
        return 0.0;
    bool inQuarters = false;
    const double length = reaper::GetMediaSourceLength(source, &inQuarters);
    if (!inQuarters)
        return length;
    // Goes through the tempo map from `start`, so the same source can last longer in one place
    // than in another: 4 quarters take 2 seconds at a steady 120 BPM and more where the tempo
    // drops.
    return reaper::TimeMap2_QNToTime(nullptr, reaper::TimeMap2_timeToQN(nullptr, start) + length) -
           start;
}

// Cuts down to the pass that holds the position: 2.7 gives 2. The item's last instant can lie
// exactly on a boundary, as 3.0 with a count of 2, and stays in pass 2. The inner maximum is
// needed because a count can be -1 and `clamp` requires an upper bound no lower than the lower
// one.
int LimitedPass(double passes, int count)
{
    return std::clamp(static_cast<int>(std::trunc(passes)), 0, std::max(count, 0));
}

/// One pass through a MIDI source, in ticks.
double SourceLengthTicks(MediaItem_Take* take, const ItemSpan& span, bool ignoresTempo)
{
    const double start = SourceStart(take, span);
    double length = reaper::MIDI_GetPPQPosFromProjTime(take, start + SourceSeconds(take, start)) -
                    reaper::MIDI_GetPPQPosFromProjTime(take, start);
    const double rate = reaper::GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
    // For a take that ignores the project tempo the play rate is taken out of the length: 3840
    // ticks at rate 2 become 1920. A rate of zero or less leaves the length alone.
    if (ignoresTempo && rate > 0.0)
        length /= rate;
    return length;
}

/// The passes of a looped MIDI take after the first, and the one that holds `seconds`.
int MidiLoopCount(MediaItem_Take* take, const ItemSpan& span, double length, double seconds,
                  int* iteration)
{
    StoreIfPresent(iteration, -1);
    if (length <= 0.0)
        return 0;
    const double endTicks = reaper::MIDI_GetPPQPosFromProjTime(take, span.end);
    // With passes of 1920 ticks, an end at 5000 gives 2, the passes after the first. An end at
    // 5760 divides into 3, but no fourth pass begins there, so one is taken off.
    int count = static_cast<int>(std::trunc(endTicks / length));
    if (std::fmod(endTicks, length) == 0.0)
        --count;
    if (span.start <= seconds && seconds <= span.end) {
        const double origin = reaper::MIDI_GetPPQPosFromProjTime(take, SourceStart(take, span));
        const double intoSource = reaper::MIDI_GetPPQPosFromProjTime(take, seconds) - origin;
        StoreIfPresent(iteration, LimitedPass(intoSource / length, count));
    }
    return count;
}

std::optional<LineTokens> ReadTempoLine(MediaItem_Take* take, MediaItem* item)
{
    const int index = GetTakeIndex(take);
    if (index < 0)
        return std::nullopt;
    // Auto-commit is off because the chunk is only read.
    TakeParserPatcher takes{item, {.autoCommit = false, .detail = StateDetail::Light}};
    const std::optional<std::string> chunk = takes.GetTakeChunk(index);
    if (!chunk)
        return std::nullopt;
    ChunkWalker walker{*chunk};
    while (walker.Next()) {
        // Depth and parent are checked so that a line of the same name in a deeper block is not
        // picked up.
        if (walker.Kind() == LineKind::Plain && walker.Depth() == 1 &&
            walker.Parent() == "SOURCE" && walker.Is("IGNTEMPO"))
            return LineTokens{walker.Text()};
    }
    return std::nullopt;
}

} // namespace

int GetTakeLoopCount(MediaItem_Take* take, double seconds, int* iteration)
{
    const ItemSpan span = SpanOf(take);
    StoreIfPresent(iteration, -1);
    if (!span.item)
        return 0;
    const bool inside = span.start <= seconds && seconds <= span.end;
    // An unlooped take has just pass 0, and a time outside the item has none, which is -1.
    if (!IsLooped(span.item)) {
        StoreIfPresent(iteration, inside ? 0 : -1);
        return 0;
    }
    if (reaper::TakeIsMIDI(take))
        return MidiLoopCount(take, span, GetMidiSourceLengthPpq(take, true), seconds, iteration);

    const double rate = reaper::GetMediaItemTakeInfo_Value(take, "D_PLAYRATE");
    if (rate <= 0.0)
        return 0;
    // The offset counts source time, and the rate turns it into project time: an item at 10
    // seconds with an offset of 4 and a rate of 2 has its source start at 8.
    const double sourceStart =
        span.start - reaper::GetMediaItemTakeInfo_Value(take, "D_STARTOFFS") / rate;
    PCM_source* source = reaper::GetMediaItemTake_Source(take);
    const double length = (source ? reaper::GetMediaSourceLength(source, nullptr) : 0.0) / rate;
    if (length <= 0.0)
        return 0;
    int count = static_cast<int>(std::trunc((span.end - sourceStart) / length));
    const double lastStart = sourceStart + count * length;
    // A pass that would begin at the item's end shows nothing. Passes of 2 seconds from 0 to an
    // end at 6 divide into 3, which leaves 2 after the first. The small margin also catches a
    // start that rounding puts just below the end.
    if (count > 0 && span.end - 1e-14 <= lastStart && lastStart <= span.end)
        --count;
    if (inside)
        StoreIfPresent(iteration, LimitedPass((seconds - sourceStart) / length, count));
    return count;
}

double GetMidiSourceLengthPpq(MediaItem_Take* take, bool adjustForIgnoredTempo, bool* ok)
{
    StoreIfPresent(ok, false);
    const ItemSpan span = SpanOf(take);
    if (!span.item || !reaper::TakeIsMIDI(take))
        return 0.0;
    // Success means a MIDI take within an item. One without a source still reports it, with a
    // length of 0.
    StoreIfPresent(ok, true);
    bool ignoresTempo = false;
    if (adjustForIgnoredTempo)
        GetMidiTakeTempoInfo(take, &ignoresTempo, nullptr, nullptr, nullptr);
    return SourceLengthTicks(take, span, ignoresTempo);
}

bool GetMidiTakeTempoInfo(MediaItem_Take* take, bool* ignoresProjectTempo, double* bpm,
                          int* numerator, int* denominator)
{
    // The defaults go in first, so a caller that ignores the result, as those in this namespace
    // do, still reads false when there is no tempo line.
    StoreIfPresent(ignoresProjectTempo, false);
    StoreIfPresent(bpm, 0.0);
    StoreIfPresent(numerator, 0);
    StoreIfPresent(denominator, 0);
    const ItemSpan span = SpanOf(take);
    if (!span.item || !reaper::TakeIsMIDI(take))
        return false;
    const std::optional<LineTokens> line = ReadTempoLine(take, span.item);
    if (!line)
        return false;
    StoreIfPresent(ignoresProjectTempo, line->Int(1) != 0);
    StoreIfPresent(bpm, line->Double(2));
    StoreIfPresent(numerator, line->Int(3));
    StoreIfPresent(denominator, line->Int(4));
    return true;
}

// Reads the take's chunk for the flag on each call; the overload below spares that for a caller
// that has it.
MidiTakeWindow GetMidiTakeWindowAt(MediaItem_Take* take, double ticks)
{
    bool ignoresTempo = false;
    GetMidiTakeTempoInfo(take, &ignoresTempo, nullptr, nullptr, nullptr);
    return GetMidiTakeWindowAt(take, ticks, ignoresTempo);
}

MidiTakeWindow GetMidiTakeWindowAt(MediaItem_Take* take, double ticks, bool ignoresProjectTempo)
{
    const ItemSpan span = SpanOf(take);
    if (!span.item || !reaper::TakeIsMIDI(take))
        return {};
    const double s = reaper::MIDI_GetPPQPosFromProjTime(take, span.start);
    const double e = reaper::MIDI_GetPPQPosFromProjTime(take, span.end);
    if (!IsLooped(span.item))
        return {.start = s, .end = e, .foldedTicks = ticks};

    const double length = SourceLengthTicks(take, span, ignoresProjectTempo);
    const double origin = reaper::MIDI_GetPPQPosFromProjTime(take, SourceStart(take, span));
    int iteration = -1;
    // Passes are found by time, so the ticks go back to project seconds first. A length of zero or
    // less leaves the pass at -1.
    const int count = MidiLoopCount(take, span, length,
                                    reaper::MIDI_GetProjTimeFromPPQPos(take, ticks), &iteration);
    // Past the item's end the pass is -1, which folds the position a pass further on, where the
    // empty window finds nothing.
    MidiTakeWindow window{.looped = true,
                          .foldedTicks = ticks >= s ? ticks - iteration * length : ticks};
    if (ticks > e)
        return window;
    // A position before the item is not folded and so lies below the window it gets. The first
    // pass begins where the item does, not where the source does: with an item from 480 to 5000,
    // origin 0 and length 1920, the window is 480 to 1920.
    if (ticks < s || iteration == 0) {
        window.start = s;
        window.end = e - s >= length ? origin + length : e;
    } else if (iteration != count) {
        // A pass between the first and the last shows the whole source.
        window.start = origin;
        window.end = origin + length;
    } else {
        window.start = origin;
        // The last pass stops where the item does. With origin 0, length 1920 and an end at 5000,
        // tick 4000 lies in pass 2 and folds to 160, in a window from 0 to 1160.
        window.end = e - iteration * length + origin;
    }
    return window;
}

} // namespace orvik
