/*
 * Converts a project to a tree of blocks and back. Reading first sorts the tree's children by
 * keyword into the project's own lists and a `ProjectParts`, then fills the header values, the
 * master and the tracks from those. The header and master steps read `project.header`, so the
 * split has to come first. Lines that no branch claims stay in `header` or `trailer`; writing lays
 * the current values over the header lines and puts the trailer after the tracks.
 */
#include "model/project/project_text.h"

#include "model/project/text/effect_text.h"
#include "model/project/text/envelope_text.h"
#include "model/project/text/line_format.h"
#include "model/project/text/reuse.h"
#include "model/project/text/track_text.h"

namespace standin {
namespace {

/// The values in the project's header that the model interprets.
struct Header {
    // `WriteProject` fills these by position, so a field moved here must move there as well.
    double cursor = 0;
    double bpm = 120;
    int numerator = 4;
    int denominator = 4;
    double loopStart = 0;
    double loopEnd = 0;
    double selectionStart = 0;
    double selectionEnd = 0;
};

// Each entry pairs a line's default text with the fields that its tokens hold, the keyword being
// token 0: in "TEMPO 120 4 4" token 1 is the tempo. The loop is in SELECTION, the time selection
// in SELECTION2.
const BlockFormat<Header> kHeaderFormat{
    {"CURSOR 0", {{1, &Header::cursor}}},
    {"TEMPO 120 4 4", {{1, &Header::bpm}, {2, &Header::numerator}, {3, &Header::denominator}}},
    {"SELECTION 0 0", {{1, &Header::loopStart}, {2, &Header::loopEnd}}},
    {"SELECTION2 0 0", {{1, &Header::selectionStart}, {2, &Header::selectionEnd}}},
};

// These lines of the master stand among the project's header lines, so they are read from
// `project.header` and written over its contents. Tokens 3 and 4 of MASTER_VOLUME are bound to no
// field.
const BlockFormat<Track> kMasterFormat{
    {"MASTERAUTOMODE 0", {{1, &Track::automationMode}}},
    {"MASTERTRACKHEIGHT 0 0", {{1, &Track::heightOverride}}},
    {"MASTERPEAKCOL 16576", {{1, PeakColor()}}},
    {"MASTER_NCH 2 2", {{1, &Track::channelCount}}},
    {"MASTER_VOLUME 1 0 -1 -1 1", {{1, &Track::volume}, {2, &Track::pan}, {5, &Track::width}}},
    {"MASTER_FX 1", {{1, &Track::effectsEnabled}}},
    {"MASTER_SEL 0", {{1, &Track::selected}}},
};

const LineFormat<Marker> kMarkerFormat{
    "MARKER 0 0 \"\" 0 0 1 R",
    {{1, &Marker::number}, {2, &Marker::position}, {3, &Marker::name}, {5, &Marker::color}},
};

const LineFormat<Marker> kRegionEndFormat{"MARKER 0 0 \"\" 1",
                                          {{1, &Marker::number}, {2, &Marker::end}}};

constexpr std::size_t kMarkerFlagsToken = 4;
constexpr int kRegionFlag = 1;

/// In a project the master's envelopes carry this in place of the "<" that they have in its chunk.
constexpr std::string_view kMasterPrefix = "<MASTER";

void AppendMarker(Lines& lines, const Marker& marker)
{
    // A marker that was read has its flags in its own line already, so only a new region needs the
    // flag set.
    std::string line = WriteLine(marker, kMarkerFormat, marker.line);
    if (marker.isRegion && marker.line.empty())
        line = WithToken(line, kMarkerFlagsToken, NumberText(kRegionFlag));
    lines.emplace_back(std::move(line));
    // A region from 10 to 20 gets two lines with its number, one at 10 and one at 20. A region
    // read without an end line ends where it starts, and goes out as one line again.
    if (marker.isRegion && (marker.end != marker.position || !marker.endLine.empty()))
        lines.emplace_back(WriteLine(marker, kRegionEndFormat, marker.endLine));
}

/// A region is two lines with one number.
void ReadMarker(std::vector<Marker>& markers, const std::string& line)
{
    Marker marker{.isRegion = (Tokens{line}.Integer(kMarkerFlagsToken) & kRegionFlag) != 0,
                  .line = line};
    ReadLine(marker, kMarkerFormat, line);
    marker.end = marker.position;

    // Only the marker added last can be completed, so a region's two lines must follow each other
    // among the markers. Region lines numbered 2 at 5 and 9 give one region from 5 to 9; a third
    // one numbered 2 opens a new region, as `endLine` is filled by then.
    Marker* last = markers.empty() ? nullptr : &markers.back();
    if (marker.isRegion && last && last->isRegion && last->number == marker.number &&
        last->endLine.empty()) {
        last->end = marker.position;
        last->endLine = line;
    } else {
        markers.push_back(std::move(marker));
    }
}

void AppendMaster(Lines& lines, const Track& master)
{
    AppendExtensionKeys(lines, "<MASTEREXT", master.extensionKeys);
    AppendEffectChain(lines, "<MASTERFXLIST", master.effects);
    Lines envelopes;
    AppendEnvelopes(envelopes, master.envelopes);
    for (Chunk& block : envelopes) {
        if (!block.line.starts_with(kMasterPrefix))
            block.line.replace(0, 1, kMasterPrefix);
    }
    Append(lines, std::move(envelopes));
}

/// The block as it stands in the master's own chunk; nothing unless it is an envelope of the
/// master.
std::optional<Chunk> AsMasterEnvelope(const Chunk& block)
{
    if (!block.line.starts_with(kMasterPrefix))
        return std::nullopt;
    Chunk own = block;
    // The keyword is tried as it stands first, because `AppendMaster` leaves a name alone that
    // already begins with the prefix. Otherwise the prefix becomes "<" again, which undoes the
    // replacement made there.
    if (!IsTrackEnvelopeKeyword(own.Keyword()))
        own.line.replace(0, kMasterPrefix.size(), "<");
    return IsTrackEnvelopeKeyword(own.Keyword()) ? std::optional{std::move(own)} : std::nullopt;
}

// The pointers lead into the chunk that was split, which must outlive them. The master's envelopes
// are copies, because their opening lines may be changed.
struct ProjectParts {
    const Chunk* tempo = nullptr;
    const Chunk* masterEffects = nullptr;
    ExtensionKeys masterKeys;
    Lines masterEnvelopes;
    std::vector<const Chunk*> tracks;
};

/// Keeps the project's own lines and markers in it, and returns the rest.
ProjectParts SplitProjectChunk(Project& project, const Chunk& chunk)
{
    project.openingLine = chunk.line;
    project.header.clear();
    project.trailer.clear();
    project.markers.clear();

    ProjectParts parts;
    // A child that no branch claims goes to the header until the first track has been seen, and to
    // the trailer from then on.
    for (const Chunk& child : chunk.children) {
        const std::string_view keyword = child.Keyword();
        if (keyword == "<TRACK")
            parts.tracks.push_back(&child);
        else if (keyword == "<TEMPOENVEX")
            parts.tempo = &child;
        else if (keyword == "<MASTERFXLIST")
            parts.masterEffects = &child;
        else if (keyword == "<MASTEREXT")
            parts.masterKeys = ReadExtensionKeys(child);
        else if (keyword == "MARKER")
            ReadMarker(project.markers, child.line);
        else if (auto envelope = AsMasterEnvelope(child))
            parts.masterEnvelopes.push_back(std::move(*envelope));
        else
            (parts.tracks.empty() ? project.header : project.trailer).push_back(child);
    }
    // Sorting waits until all lines are read, as `ReadMarker` pairs a region's end with the last
    // marker added. Being stable, it keeps the text's order for markers at the same position.
    std::ranges::stable_sort(project.markers, {}, &Marker::position);
    return parts;
}

void ReadHeader(Project& project)
{
    Header header;
    ReadLines(header, kHeaderFormat, project.header);
    project.editCursor = header.cursor;
    project.loopRange = {header.loopStart, header.loopEnd};
    project.timeSelection = {header.selectionStart, header.selectionEnd};
    project.tempo.SetBase(header.bpm, {header.numerator, header.denominator});
}

void ReadMaster(Project& project, const ProjectParts& parts)
{
    Track& master = project.Master();
    // Resets the `TrackState` part of the master to its defaults, except for the guid, so that its
    // old values do not linger where the new text has no line for them.
    static_cast<TrackState&>(master) = {.guid = master.guid};
    ReadLines(master, kMasterFormat, project.header);
    master.extensionKeys = parts.masterKeys;
    ReadEffectChain(master.effects, parts.masterEffects);

    std::vector<const Chunk*> envelopes;
    for (const Chunk& block : parts.masterEnvelopes)
        envelopes.push_back(&block);
    ReadEnvelopes(master.envelopes, {.track = &master}, envelopes);
    ReadEnvelope(project.tempo.Curve(), parts.tempo ? *parts.tempo : Chunk{});
}

void ReadTracks(Project& project, const std::vector<const Chunk*>& blocks)
{
    std::vector<std::optional<Guid>> identities;
    identities.reserve(blocks.size());
    for (const Chunk* block : blocks)
        identities.push_back(IdentityIn(block->children, "TRACKID"));

    // All tracks exist before any is read, since a receive names its source by index.
    project.RearrangeTracks([&](auto& tracks) {
        // `chosen` has a place for each block, empty where no present track was matched to it. The
        // tracks left over in `tracks` are disconnected while they still exist; the assignment
        // below destroys them.
        auto chosen = Reuse(tracks, identities);
        for (const auto& dropped : tracks)
            DisconnectAll(*dropped);
        for (auto& track : chosen) {
            if (!track)
                track = std::make_unique<Track>(project);
        }
        tracks = std::move(chosen);
    });
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ReadTrack(*project.Tracks()[i], *blocks[i]);
}

} // namespace

Chunk WriteProject(const Project& project)
{
    const TimeSignature signature = project.tempo.BaseSignature();
    const Header header{project.editCursor,          project.tempo.BaseBpm(),
                        signature.numerator,         signature.denominator,
                        project.loopRange.start,     project.loopRange.end,
                        project.timeSelection.start, project.timeSelection.end};

    // The master's lines are laid over the kept header lines first, and the project's own values
    // over the result.
    Chunk chunk{project.openingLine,
                WriteLines(header, kHeaderFormat,
                           WriteLines(project.Master(), kMasterFormat, project.header))};
    Lines& lines = chunk.children;
    AppendMaster(lines, project.Master());
    lines.push_back(WriteEnvelope(project.tempo.Curve()));
    for (const Marker& marker : project.markers)
        AppendMarker(lines, marker);
    for (const auto& track : project.Tracks())
        lines.push_back(WriteTrack(*track));
    Append(lines, project.trailer);
    return chunk;
}

std::string ProjectText(const Project& project)
{
    return IndentedText(WriteProject(project));
}

bool ReadProject(Project& project, const Chunk& chunk)
{
    if (chunk.Keyword() != "<REAPER_PROJECT")
        return false;
    const ProjectParts parts = SplitProjectChunk(project, chunk);
    ReadHeader(project);
    ReadMaster(project, parts);
    ReadTracks(project, parts.tracks);
    project.NotifyTrackList();
    return true;
}

bool ReadProjectText(Project& project, std::string_view text)
{
    // The mark has to go first, since the opening keyword must match exactly.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const std::optional<Chunk> chunk = ParseChunk(text);
    return chunk && ReadProject(project, *chunk);
}

} // namespace standin
