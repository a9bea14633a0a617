#pragma once

#include "tests/support/live_reference.h"

#include <fmt/format.h>
#include <zlib.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Small Live sets, written as the parts of them that the importer reads.

namespace standin {

/// A set of a version with these tracks, and with what else the "LiveSet" element holds.
inline std::string LiveSetText(int version, std::string_view tracks, std::string_view rest = "")
{
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<Ableton MajorVersion="5" MinorVersion="{}.0_100"><LiveSet><Tracks>{}</Tracks>{}</LiveSet></Ableton>)",
                       version, tracks, rest);
}

inline std::string TrackText(std::string_view element, int id, std::string_view name,
                             int groupId = -1, std::string_view content = "")
{
    return fmt::format(R"(<{0} Id="{1}"><Name><EffectiveName Value="{2}"/></Name>
<TrackGroupId Value="{3}"/><DeviceChain>{4}</DeviceChain></{0}>)",
                       element, id, name, groupId, content);
}

/// A master of Live 12 with a tempo and a time signature, each of them automated by its events.
inline std::string MainTrackText(std::string_view tempoEvents, std::string_view signatureEvents)
{
    return fmt::format(R"(<MainTrack><DeviceChain><Mixer>
<Tempo><AutomationTarget Id="8"/></Tempo><TimeSignature><AutomationTarget Id="9"/></TimeSignature>
</Mixer></DeviceChain><AutomationEnvelopes><Envelopes>
<AutomationEnvelope><EnvelopeTarget><PointeeId Value="8"/></EnvelopeTarget>
<Automation><Events>{}</Events></Automation></AutomationEnvelope>
<AutomationEnvelope><EnvelopeTarget><PointeeId Value="9"/></EnvelopeTarget>
<Automation><Events>{}</Events></Automation></AutomationEnvelope>
</Envelopes></AutomationEnvelopes></MainTrack>)",
                       tempoEvents, signatureEvents);
}

constexpr std::string_view kFourFour = R"(<EnumEvent Time="-63072000" Value="201"/>)";

inline std::string SteadyTempo(double bpm)
{
    return MainTrackText(fmt::format(R"(<FloatEvent Time="-63072000" Value="{}"/>)", bpm),
                         kFourFour);
}

/// A master whose tempo runs through these points, and holds before the first, in 4/4.
inline std::string TempoThrough(std::span<const LiveTempo::Point> points)
{
    std::string events =
        fmt::format(R"(<FloatEvent Time="-63072000" Value="{}"/>)", points.front().bpm);
    for (const auto& [beat, bpm] : points)
        events += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", beat, bpm);
    return MainTrackText(events, kFourFour);
}

/// Ramps that swing between two tempi every so many beats, up to the last beat.
inline std::vector<LiveTempo::Point> Swings(double low, double high, double every, double last)
{
    std::vector<LiveTempo::Point> points;
    for (int i = 0; i * every <= last; ++i)
        points.push_back({i * every, i % 2 ? high : low});
    return points;
}

inline std::string LoopText(double start, double end, bool loops, double startRelative = 0)
{
    return fmt::format(R"(<Loop><LoopStart Value="{}"/><LoopEnd Value="{}"/>
<StartRelative Value="{}"/><LoopOn Value="{}"/></Loop>)",
                       start, end, startRelative, loops);
}

inline std::string SequencerText(std::string_view audioClips, std::string_view midiClips)
{
    return fmt::format(R"(<MainSequencer>
<Sample><ArrangerAutomation><Events>{}</Events></ArrangerAutomation></Sample>
<ClipTimeable><ArrangerAutomation><Events>{}</Events></ArrangerAutomation></ClipTimeable>
</MainSequencer>)",
                       audioClips, midiClips);
}

inline std::string MidiClipText(double start, double end, std::string_view loop,
                                std::string_view notes)
{
    return fmt::format(R"(<MidiClip><Name Value="Clip"/><CurrentStart Value="{}"/>
<CurrentEnd Value="{}"/>{}<Notes><KeyTracks>{}</KeyTracks></Notes></MidiClip>)",
                       start, end, loop, notes);
}

inline std::string KeyTrackText(int key, std::string_view events)
{
    return fmt::format(R"(<KeyTrack><MidiKey Value="{}"/><Notes>{}</Notes></KeyTrack>)", key,
                       events);
}

inline std::string NoteText(double beat)
{
    return fmt::format(R"(<MidiNoteEvent Time="{}" Duration="0.5" Velocity="100"/>)", beat);
}

/// A warped clip that plays once, with other children of its own.
inline std::string AudioClipText(double start, double end, std::string_view fileRef = "",
                                 std::string_view more = "")
{
    return fmt::format(R"(<AudioClip><Name Value="Loop"/><CurrentStart Value="{}"/>
<CurrentEnd Value="{}"/>{}<IsWarped Value="true"/><SampleVolume Value="1"/>
<SampleRef><FileRef>{}</FileRef></SampleRef>{}</AudioClip>)",
                       start, end, LoopText(0, end - start, false), fileRef, more);
}

/// The bytes as one gzip stream.
inline std::string Gzip(std::string_view bytes)
{
    constexpr int kGzipFormat = MAX_WBITS + 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipFormat, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error{"could not pack"};
    return packed;
}

/// The same gzip stream a number of times over, which a reader must take as one text.
inline std::string RepeatedGzip(std::string_view bytes, int times)
{
    const std::string once = Gzip(bytes);
    std::string packed;
    for (int i = 0; i < times; ++i)
        packed += once;
    return packed;
}

} // namespace standin
