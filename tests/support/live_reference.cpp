/*
 * Reads a set's XML into plain structs and works out from them when its clips and notes sound, and
 * at what speed. Read unpacks and parses the file, then fills the tempo, tracks and locators;
 * pugixml answers for a missing element with an empty node, so gaps become zero, false or empty
 * text instead of errors. The questions about a clip then combine three steps: LiveTempo turns
 * song beats into seconds and back, ContentAt folds played time into the loop, and Warp turns
 * content beats into sample seconds.
 */
#include "tests/support/live_reference.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>

namespace standin {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kDefaultBpm = 120;

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream file{path, std::ios::binary};
    if (!file)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>{file}, {}};
}

/// A set is gzip-compressed XML, though Live also reads it uncompressed.
std::optional<std::string> Unpack(const std::string& bytes)
{
    // Bytes without the two that open a gzip stream pass through unchanged, and the XML parser
    // decides whether they are a set.
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x1f ||
        static_cast<unsigned char>(bytes[1]) != 0x8b)
        return bytes;
    z_stream stream{};
    // 15 is zlib's largest window; adding 16 makes it expect a gzip header instead of a zlib one.
    constexpr int kGzipWindow = 15 + 16;
    if (inflateInit2(&stream, kGzipWindow) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string text;
    char buffer[1 << 16];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        // Gives Z_OK while it makes progress. Input that is cut short ends in an error instead of
        // Z_STREAM_END, and the text unpacked so far is dropped.
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? std::optional{std::move(text)} : std::nullopt;
}

double Number(pugi::xml_node node, const char* attribute = "Value")
{
    return node.attribute(attribute).as_double();
}

bool Flag(pugi::xml_node node)
{
    return std::string_view{node.attribute("Value").value()} == "true";
}

std::string Text(pugi::xml_node node)
{
    return node.attribute("Value").value();
}

pugi::xml_node Path(pugi::xml_node node, std::initializer_list<const char*> names)
{
    // A missing step yields an empty node, whose children are empty too, so callers need to test
    // only the result.
    for (const char* name : names)
        node = node.child(name);
    return node;
}

int MajorVersionOf(pugi::xml_node ableton)
{
    const std::string_view text = ableton.attribute("MinorVersion").value();
    int version = 0;
    // Stops at the first character that is no digit: "11.0" gives 11. Text that does not start
    // with a number leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

/// Live 9 keeps a parameter's events inside it; later versions in a list of the track's, by id.
pugi::xml_node TempoEvents(pugi::xml_node master)
{
    const pugi::xml_node tempo = Path(master, {"DeviceChain", "Mixer", "Tempo"});
    if (const pugi::xml_node events = Path(tempo, {"ArrangerAutomation", "Events"}))
        return events;
    // The tempo names its target by id, and the envelope whose PointeeId is the same text holds
    // its events.
    const std::string id = tempo.child("AutomationTarget").attribute("Id").value();
    for (const pugi::xml_node envelope :
         Path(master, {"AutomationEnvelopes", "Envelopes"}).children("AutomationEnvelope")) {
        if (Text(Path(envelope, {"EnvelopeTarget", "PointeeId"})) == id)
            return Path(envelope, {"Automation", "Events"});
    }
    return {};
}

LiveTempo ReadTempo(pugi::xml_node liveSet)
{
    pugi::xml_node master = liveSet.child("MainTrack");
    if (!master)
        master = liveSet.child("MasterTrack");
    std::vector<LiveTempo::Point> points;
    // An event before the song's start moves to beat 0. Where several land there, they keep their
    // order and the last one sets the tempo from there on.
    for (const pugi::xml_node event : TempoEvents(master).children("FloatEvent"))
        points.push_back({std::max(Number(event, "Time"), 0.0), Number(event)});
    if (points.empty()) {
        // Without automation the tempo is the fixed value of the control, as a single point that
        // holds for the whole song.
        const pugi::xml_node manual = Path(master, {"DeviceChain", "Mixer", "Tempo", "Manual"});
        points.push_back({0, manual ? Number(manual) : kDefaultBpm});
    }
    return LiveTempo{std::move(points)};
}

/// Live 11 and later write the relative path as one text; earlier versions as a list of folders,
/// in which an empty one steps up, and the name apart. Of Live's kinds of relative path, 1 and 3
/// start from the set's folder.
std::string SampleBesideSet(pugi::xml_node fileRef)
{
    const std::string kind = Text(fileRef.child("RelativePathType"));
    if (kind != "1" && kind != "3")
        return "";
    const pugi::xml_node relative = fileRef.child("RelativePath");
    if (const pugi::xml_attribute text = relative.attribute("Value"))
        return text.value();
    const std::string name = Text(fileRef.child("Name"));
    if (name.empty())
        return "";
    std::string path;
    for (const pugi::xml_node folder : relative.children("RelativePathElement")) {
        const std::string_view dir = folder.attribute("Dir").value();
        // Folders "" and "Samples" with the name "kick.wav" give "../Samples/kick.wav".
        path.append(dir.empty() ? std::string_view{".."} : dir).append("/");
    }
    return path + name;
}

LiveClip ReadClip(pugi::xml_node clip)
{
    const pugi::xml_node loop = clip.child("Loop");
    LiveClip read{.name = Text(clip.child("Name")),
                  .isMidi = std::string_view{clip.name()} == "MidiClip",
                  .start = Number(clip.child("CurrentStart")),
                  .end = Number(clip.child("CurrentEnd")),
                  .loopStart = Number(loop.child("LoopStart")),
                  .loopEnd = Number(loop.child("LoopEnd")),
                  .startRelative = Number(loop.child("StartRelative")),
                  .loops = Flag(loop.child("LoopOn")),
                  // Every set at hand says, from Live 8 on; one that does not reads as unwarped.
                  .isWarped = Flag(clip.child("IsWarped"))};
    const pugi::xml_node sample = clip.child("SampleRef");
    read.sampleFrames = Number(sample.child("DefaultDuration"));
    read.sampleRate = Number(sample.child("DefaultSampleRate"));
    // Without a rate the length stays 0, which IsInSample takes as unknown, not as an empty
    // sample.
    if (read.sampleRate > 0)
        read.sampleSeconds = read.sampleFrames / read.sampleRate;
    read.sampleBesideSet = SampleBesideSet(sample.child("FileRef"));
    read.warpMode = clip.child("WarpMode").attribute("Value").as_int();
    for (const pugi::xml_node marker : clip.child("WarpMarkers").children("WarpMarker"))
        read.warpMarkers.push_back({Number(marker, "BeatTime"), Number(marker, "SecTime")});
    // Warp searches the markers by halves and needs them in order of beat.
    std::ranges::stable_sort(read.warpMarkers, {}, &LiveWarpMarker::beat);
    // The pitch belongs to the key track, not to the note, so the notes end up grouped by pitch
    // and not in order of time. NoteOns passes that order on.
    for (const pugi::xml_node key : Path(clip, {"Notes", "KeyTracks"}).children("KeyTrack")) {
        const int pitch = key.child("MidiKey").attribute("Value").as_int();
        for (const pugi::xml_node note : key.child("Notes").children("MidiNoteEvent"))
            read.notes.push_back({Number(note, "Time"), pitch});
    }
    return read;
}

LiveTrack ReadTrack(pugi::xml_node track)
{
    LiveTrack read{.name = Text(Path(track, {"Name", "EffectiveName"})),
                   .isReturn = std::string_view{track.name()} == "ReturnTrack"};
    const pugi::xml_node sequencer = Path(track, {"DeviceChain", "MainSequencer"});
    // Arranged clips lie under one of two elements. The one that a track lacks adds nothing.
    for (const char* kind : {"Sample", "ClipTimeable"}) {
        for (const pugi::xml_node clip :
             Path(sequencer, {kind, "ArrangerAutomation", "Events"}).children()) {
            read.clips.push_back(ReadClip(clip));
        }
    }
    return read;
}

/// Where the clip is in its content after this much of it has played: from the loop's start for
/// a clip that does not loop; from its start marker to the loop's end and then round the loop for
/// one that does.
double ContentAt(const LiveClip& clip, double played)
{
    // The unit is the caller's: beats for a warped clip, seconds for an unwarped one, as the loop
    // fields themselves are.
    if (!clip.loops)
        return clip.loopStart + played;
    const double loop = clip.loopEnd - clip.loopStart;
    const double intoLoop = clip.startRelative + played;
    // A start marker before the loop makes this negative at first, and the lead-in then plays
    // straight through. A loop without length is not folded either, which keeps fmod from dividing
    // by zero.
    if (loop <= 0 || intoLoop < loop)
        return clip.loopStart + intoLoop;
    // With a loop from 4 to 8 and a relative start of 1, 2 beats played lie at 7, and 5 beats
    // played at 4 + 6 mod 4 = 6.
    return clip.loopStart + std::fmod(intoLoop, loop);
}

struct WarpPlace {
    double seconds = 0;
    /// Sample seconds per content beat.
    double slope = 0;
};

/// The line through the markers, continued at both ends with the slope of the segment there.
std::optional<WarpPlace> Warp(const std::vector<LiveWarpMarker>& markers, double beat)
{
    if (markers.size() < 2)
        return std::nullopt;
    auto after = std::ranges::upper_bound(markers, beat, {}, &LiveWarpMarker::beat);
    // Keeps a marker on both sides, so that a beat outside the markers uses the nearest segment.
    // With (0, 0), (4, 2) and (8, 3), beat 10 takes the last one: 2 + 6 * 0.25 = 3.5 s.
    after = std::clamp(after, markers.begin() + 1, markers.end() - 1);
    const LiveWarpMarker& from = *std::prev(after);
    const LiveWarpMarker& to = *after;
    // Two markers on one beat have no slope between them.
    if (to.beat <= from.beat)
        return std::nullopt;
    const double slope = (to.seconds - from.seconds) / (to.beat - from.beat);
    return WarpPlace{from.seconds + (beat - from.beat) * slope, slope};
}

bool IsInSample(const LiveClip& clip, double seconds)
{
    return seconds >= 0 && (clip.sampleSeconds <= 0 || seconds < clip.sampleSeconds);
}

} // namespace

LiveTempo::LiveTempo(std::vector<Point> points)
{
    // Stable, because two points on one beat are a step, and their order says which tempo comes
    // after it.
    std::ranges::stable_sort(points, {}, &Point::beat);
    for (const Point& point : points) {
        // Holds for the first knot only: the tempo before it is taken as steady from beat 0.
        double seconds = point.beat * kSecondsPerMinute / point.bpm;
        if (!knots_.empty()) {
            const Knot& last = knots_.back();
            const double beats = point.beat - last.point.beat;
            const double bpmPerBeat = beats > 0 ? (point.bpm - last.point.bpm) / beats : 0;
            // On a ramp the time is the integral of 60 / bpm over the beats, which gives a
            // logarithm. From 120 down to 60 bpm in 4 beats the slope is -15, so the ramp lasts -4
            // * ln(0.5) = 2.77 s. A step has no beats and adds no time.
            seconds = last.seconds + (bpmPerBeat == 0 ? beats * kSecondsPerMinute / last.point.bpm
                                                      : kSecondsPerMinute / bpmPerBeat *
                                                            std::log(point.bpm / last.point.bpm));
        }
        knots_.push_back({point, seconds});
    }
}

template <class Key>
const LiveTempo::Knot* LiveTempo::KnotAtOrBefore(double place, Key key) const
{
    // Looks for the first knot beyond the place and steps back one, so of two knots at the same
    // place the later is found. The key picks beats or seconds; the knots rise in both.
    const auto after = std::ranges::upper_bound(knots_, place, {}, key);
    return after == knots_.begin() ? nullptr : &*std::prev(after);
}

double LiveTempo::SecondsAt(double beat) const
{
    const Knot* knot = KnotAtOrBefore(beat, [](const Knot& k) { return k.point.beat; });
    if (!knot)
        return knots_.empty() ? beat * kSecondsPerMinute / kDefaultBpm
                              : beat * kSecondsPerMinute / knots_.front().point.bpm;
    const double bpm = BpmAt(beat);
    const double beats = beat - knot->point.beat;
    // Also taken exactly on a knot, where `beats` is 0 and the slope below could not be computed.
    if (bpm == knot->point.bpm)
        return knot->seconds + beats * kSecondsPerMinute / bpm;
    const double bpmPerBeat = (bpm - knot->point.bpm) / beats;
    return knot->seconds + kSecondsPerMinute / bpmPerBeat * std::log(bpm / knot->point.bpm);
}

double LiveTempo::BeatAt(double seconds) const
{
    const Knot* knot = KnotAtOrBefore(seconds, &Knot::seconds);
    if (!knot)
        return seconds * (knots_.empty() ? kDefaultBpm : knots_.front().point.bpm) /
               kSecondsPerMinute;
    // The knots lie side by side in the vector, so the next one is a step of the pointer away,
    // unless this is the last.
    const Knot* next = knot + 1 == knots_.data() + knots_.size() ? nullptr : knot + 1;
    const double elapsed = seconds - knot->seconds;
    if (!next || next->point.bpm == knot->point.bpm)
        return knot->point.beat + elapsed * knot->point.bpm / kSecondsPerMinute;
    // The tempo grows exponentially in time where it grows linearly in beats.
    const double bpmPerBeat =
        (next->point.bpm - knot->point.bpm) / (next->point.beat - knot->point.beat);
    // The inverse of the logarithm in SecondsAt. On the ramp from 120 to 60 bpm in 4 beats, 2.77 s
    // give -8 * (0.5 - 1) = 4 beats.
    return knot->point.beat +
           knot->point.bpm / bpmPerBeat * std::expm1(bpmPerBeat * elapsed / kSecondsPerMinute);
}

double LiveTempo::BpmAt(double beat) const
{
    if (knots_.empty())
        return kDefaultBpm;
    const Knot* knot = KnotAtOrBefore(beat, [](const Knot& k) { return k.point.beat; });
    if (!knot)
        return knots_.front().point.bpm;
    if (knot + 1 == knots_.data() + knots_.size())
        return knot->point.bpm;
    const Point& from = knot->point;
    const Point& to = knot[1].point;
    // The divisor is above 0: the knot found is the last at or before the beat, so the next one
    // lies beyond it.
    return from.bpm + (to.bpm - from.bpm) * (beat - from.beat) / (to.beat - from.beat);
}

std::optional<LiveReference> LiveReference::Read(const std::filesystem::path& set)
{
    const std::optional<std::string> bytes = ReadFileBytes(set);
    const std::optional<std::string> text = bytes ? Unpack(*bytes) : std::nullopt;
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()))
        return std::nullopt;
    const pugi::xml_node ableton = document.child("Ableton");
    const pugi::xml_node liveSet = ableton.child("LiveSet");
    // Well-formed XML with another root is refused here. Past this point nothing fails, and a
    // missing part keeps its empty value.
    if (!liveSet)
        return std::nullopt;

    LiveReference reference;
    reference.majorVersion = MajorVersionOf(ableton);
    reference.tempo = ReadTempo(liveSet);
    for (const pugi::xml_node track : liveSet.child("Tracks").children())
        reference.tracks.push_back(ReadTrack(track));
    for (const pugi::xml_node locator :
         Path(liveSet, {"Locators", "Locators"}).children("Locator")) {
        reference.locators.push_back({Text(locator.child("Name")), Number(locator.child("Time"))});
    }
    return reference;
}

double LiveReference::StartSeconds(const LiveClip& clip) const
{
    return tempo.SecondsAt(clip.start);
}

double LiveReference::LengthSeconds(const LiveClip& clip) const
{
    // Taken between the two ends, because the tempo may change inside the clip and the length in
    // beats alone would not do.
    return tempo.SecondsAt(clip.end) - tempo.SecondsAt(clip.start);
}

std::vector<LiveNoteOn> LiveReference::NoteOns(const LiveClip& clip) const
{
    const double length = clip.end - clip.start;
    // The content beat at which the clip starts to play. Everything below counts played beats from
    // here.
    const double firstBeat = clip.loops ? clip.loopStart + clip.startRelative : clip.loopStart;
    const double loop = clip.loopEnd - clip.loopStart;
    std::vector<LiveNoteOn> noteOns;
    const auto add = [&](double played, int pitch) {
        // Half open: a note that falls exactly on the clip's end does not start.
        if (played >= 0 && played < length)
            noteOns.push_back({tempo.SecondsAt(clip.start + played), pitch});
    };
    for (const LiveNote& note : clip.notes) {
        // A looping clip's first pass runs from the start marker to the loop's end, so it may
        // include notes that lie before the loop and do not come back.
        const bool inFirstPass =
            note.beat >= firstBeat && (!clip.loops || loop <= 0 || note.beat < clip.loopEnd);
        if (inFirstPass)
            add(note.beat - firstBeat, note.pitch);
        if (!clip.loops || loop <= 0 || note.beat < clip.loopStart || note.beat >= clip.loopEnd)
            continue;
        // What is left of the first pass, plus the note's place in the loop. For a loop from 4 to
        // 8 started at 5, a note at 4.5 is missed at first and comes after 3 + 0.5 = 3.5 beats,
        // then at 7.5 and so on every 4.
        const double firstRepeat = clip.loopEnd - firstBeat + (note.beat - clip.loopStart);
        for (double played = firstRepeat; played < length; played += loop)
            add(played, note.pitch);
    }
    return noteOns;
}

std::optional<LivePlayback> LiveReference::PlaybackAt(const LiveClip& clip,
                                                      double songSeconds) const
{
    const double start = StartSeconds(clip);
    if (clip.isMidi || songSeconds < start || songSeconds >= start + LengthSeconds(clip))
        return std::nullopt;
    if (!clip.isWarped) {
        // An unwarped clip's loop is in sample seconds and it plays at its own speed, so song
        // seconds go in directly and the tempo plays no part.
        const double sample = ContentAt(clip, songSeconds - start);
        return IsInSample(clip, sample) ? std::optional{LivePlayback{sample, 1}} : std::nullopt;
    }
    const double songBeat = tempo.BeatAt(songSeconds);
    // A warped clip advances by song beats, so the time played is measured in beats before it is
    // folded into the loop.
    const std::optional<WarpPlace> place =
        Warp(clip.warpMarkers, ContentAt(clip, songBeat - clip.start));
    if (!place || !IsInSample(clip, place->seconds))
        return std::nullopt;
    const double songSecondsPerBeat = kSecondsPerMinute / tempo.BpmAt(songBeat);
    // Sample seconds per beat over song seconds per beat. A slope of 0.5 at 150 bpm, where a beat
    // lasts 0.4 s, gives a speed of 1.25.
    return LivePlayback{place->seconds, place->slope / songSecondsPerBeat};
}

double SampleSecondsApart(double played, double expected,
                          const std::optional<LiveLoopSamples>& loop)
{
    const double apart = std::abs(played - expected);
    if (!loop)
        return apart;
    const auto isAtSeam = [&](double seconds) {
        return std::abs(seconds - loop->startSeconds) <= kLoopSeamSeconds ||
               std::abs(seconds - loop->endSeconds) <= kLoopSeamSeconds;
    };
    if (!isAtSeam(played) || !isAtSeam(expected))
        return apart;
    // For a loop from 1 to 3 s, 2.995 and 1.002 are 1.993 apart, which one pass of 2 s brings down
    // to 0.007. The smaller value is right for two seconds at the same end as well, where taking
    // off a pass would only add distance.
    return std::min(apart, std::abs(apart - std::abs(loop->endSeconds - loop->startSeconds)));
}

std::optional<LiveLoopSamples> LiveReference::LoopSamples(const LiveClip& clip)
{
    if (clip.isMidi || !clip.loops || clip.loopEnd <= clip.loopStart)
        return std::nullopt;
    // An unwarped clip already has its loop in sample seconds.
    if (!clip.isWarped)
        return LiveLoopSamples{clip.loopStart, clip.loopEnd};
    const std::optional<WarpPlace> start = Warp(clip.warpMarkers, clip.loopStart);
    const std::optional<WarpPlace> end = Warp(clip.warpMarkers, clip.loopEnd);
    // Both ends fail together where there are fewer than two markers. Ends that lie beyond the
    // markers still get a place, since Warp continues the line.
    if (!start || !end)
        return std::nullopt;
    return LiveLoopSamples{start->seconds, end->seconds};
}

} // namespace standin
