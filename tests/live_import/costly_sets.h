#pragma once

#include "base/unicode.h"
#include "tests/live_import/set_texts.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

// Small sets that ask much of an import: paths of many folders, loops of many passes, ramps cut
// into many host points. The benchmarks measure them against the largest real set, and the tests
// use them at the sizes that show a fault.

namespace standin {

/// Glides between two tempi and back, a ramp every so many beats.
inline std::string RampingTempo(double low, double high, double beatsPerRamp, int ramps)
{
    std::string events = fmt::format(R"(<FloatEvent Time="-63072000" Value="{}"/>)", low);
    for (int i = 1; i <= ramps; ++i)
        events += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", i * beatsPerRamp,
                              i % 2 == 1 ? high : low);
    return MainTrackText(events, kFourFour);
}

/// A path of so many folders, each named by one letter, below `first`.
inline std::string DeepFolders(std::string_view first, int folders)
{
    std::string path{first};
    for (int i = 0; i < folders; ++i)
        path += "d/";
    return path;
}

/// A set of Live 12 whose clips name their samples by a path that is not there and by one relative
/// to the set, also not there: each clip's own, `folders` deep, after `lead`.
inline std::string DeepRelativePathsSet(int clips, int folders, std::string_view lead = "")
{
    std::string list;
    for (int i = 0; i < clips; ++i) {
        const std::string relative =
            DeepFolders(fmt::format("{}{}/", lead, i), folders - 1) + "a.wav";
        list += AudioClipText(i * 4, i * 4 + 4,
                              fmt::format(R"(<RelativePathType Value="3"/>
<RelativePath Value="{}"/><Path Value="C:/Gone/a.wav"/>)",
                                          relative));
    }
    return LiveSetText(12, TrackText("AudioTrack", 1, "Paths", -1, SequencerText(list, "")),
                       SteadyTempo(120));
}

/// A path of exactly so many UTF-16 units to `file` in `folder`, by a step into a long name and
/// back. Each "å" of the name is two bytes and one unit, each "𝄞" four bytes and two units: the
/// text is far longer in bytes, and longer in characters, than in the units that Windows counts.
inline std::string PathOfUnits(const std::string& folder, std::string_view file, std::size_t units)
{
    const std::string tail = fmt::format("/../{}", file);
    std::string path = folder + "/";
    std::size_t name = units - *orvik::Utf16Length(path) - *orvik::Utf16Length(tail);
    for (; name >= 3; name -= 3)
        path += "å𝄞";
    return path + std::string(name, 'x') + tail;
}

/// One clip whose relative path is as long as Windows allows, 16,381 folders deep.
inline std::string LongestRelativePathSet()
{
    constexpr int kFolders = 16'381;
    const std::string relative = DeepFolders("", kFolders) + "a.wav";
    const std::string clip = AudioClipText(0, 4,
                                           fmt::format(R"(<RelativePathType Value="3"/>
<RelativePath Value="{}"/><Path Value=""/>)",
                                                       relative));
    return LiveSetText(12, TrackText("AudioTrack", 1, "Path", -1, SequencerText(clip, "")),
                       SteadyTempo(120));
}

/// One clip whose sample is named by an absolute path so many folders deep, not there.
inline std::string DeepAbsolutePathSet(int folders)
{
    const std::string clip =
        AudioClipText(0, 4, fmt::format(R"(<Path Value="{}a.wav"/>)", DeepFolders("C:/", folders)));
    return LiveSetText(12, TrackText("AudioTrack", 1, "Path", -1, SequencerText(clip, "")),
                       SteadyTempo(120));
}

/// Clips on top of each other, as the song ends long before so many could follow each other, each
/// so many passes of a warped loop of two beats at 120 bpm. The loop's inner marker either bends it
/// or keeps its slope, as markers that Live writes in decimals keep it: the slopes on either side
/// of it then differ in their last digits.
inline std::string LoopedClipsSet(int clips, int passes, bool bends)
{
    const std::string_view markers = bends ? R"(<WarpMarker BeatTime="0" SecTime="0"/>
<WarpMarker BeatTime="1" SecTime="0.3"/><WarpMarker BeatTime="2" SecTime="1"/>
<WarpMarker BeatTime="2.03125" SecTime="1.021875"/>)"
                                           : R"(<WarpMarker BeatTime="0" SecTime="0"/>
<WarpMarker BeatTime="0.7" SecTime="0.28"/><WarpMarker BeatTime="2" SecTime="0.8"/>
<WarpMarker BeatTime="2.03125" SecTime="0.8125"/>)";
    const std::string clip = fmt::format(
        R"(<AudioClip><Name Value="Loop"/><CurrentStart Value="0"/><CurrentEnd Value="{}"/>
{}<IsWarped Value="true"/><SampleVolume Value="1"/><SampleRef><FileRef/>
<DefaultSampleRate Value="44100"/></SampleRef><WarpMarkers>{}</WarpMarkers></AudioClip>)",
        2 * passes, LoopText(0, 2, true), markers);
    std::string list;
    for (int i = 0; i < clips; ++i)
        list += clip;
    return LiveSetText(12, TrackText("AudioTrack", 1, "Loops", -1, SequencerText(list, "")),
                       SteadyTempo(120));
}

/// So many short audio clips one after another, each an item.
inline std::string AudioClipsSet(int clips)
{
    std::string list;
    for (int i = 0; i < clips; ++i)
        list += AudioClipText(i * 4, i * 4 + 4);
    return LiveSetText(12, TrackText("AudioTrack", 1, "Clips", -1, SequencerText(list, "")),
                       SteadyTempo(120));
}

/// So many short MIDI clips without notes one after another, each an item.
inline std::string MidiClipsSet(int clips)
{
    std::string list;
    for (int i = 0; i < clips; ++i)
        list += MidiClipText(i * 4, i * 4 + 4, LoopText(0, 4, false), "");
    return LiveSetText(12, TrackText("MidiTrack", 1, "Clips", -1, SequencerText("", list)),
                       SteadyTempo(120));
}

/// Ramps between the slowest tempo and the fastest, so many beats each, which the host can follow
/// only in many short pieces.
inline std::string RampsSet(int ramps, double beatsPerRamp)
{
    return LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"),
                       RampingTempo(1, 960, beatsPerRamp, ramps));
}

/// Ramps of four beats between tempi so close that the host follows each in two pieces: a set of
/// little else than the points of its tempo and the project's markers.
inline std::string ShortRampsSet(int ramps)
{
    return LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), RampingTempo(100, 120, 4, ramps));
}

/// Sudden changes between two tempi, one on each beat: two points at one beat each, and nothing for
/// the host to cut.
inline std::string StepsSet(int steps)
{
    std::string events = R"(<FloatEvent Time="-63072000" Value="100"/>)";
    for (int i = 1; i <= steps; ++i) {
        const bool up = i % 2 == 1;
        events += fmt::format(
            R"(<FloatEvent Time="{0}" Value="{1}"/><FloatEvent Time="{0}" Value="{2}"/>)", i,
            up ? 100 : 150, up ? 150 : 100);
    }
    return LiveSetText(12, TrackText("AudioTrack", 1, "Theirs"), MainTrackText(events, kFourFour));
}

} // namespace standin
