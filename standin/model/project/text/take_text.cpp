/*
 * Turns a take into its lines in an item chunk and back. Tables tie the values of a line to
 * fields, with one set for an item's first take and one for later takes; sources, effects,
 * envelopes, stretch markers and extension keys go through routines of their own. Lines that
 * reading does not sort out stay in the take's or the source's raw lines, which writing starts
 * from. The take must already be linked to its item and project, since these supply the item
 * volume, the position, the tempo and the folder for relative paths.
 */
#include "model/project/text/take_text.h"

#include "model/project/project.h"
#include "model/project/source.h"
#include "model/project/text/effect_text.h"
#include "model/project/text/envelope_text.h"
#include "model/project/text/line_format.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr std::string_view kNoSource = "EMPTY";

// Value 1 belongs to the item, so reading a first take also changes its item. Pan and the take's
// own volume are values 2 and 3 here, but 1 and 2 in the line of a later take.
const LineFormat<Take> kFirstVolumeFormat{
    "VOLPAN 1 0 1 -1",
    {
        {1, Computed<Take>{[](const Take& take) { return take.item->volume; },
                           [](Take& take, double volume) { take.item->volume = volume; }}},
        {2, &Take::pan},
        {3, &Take::volume},
    },
};

const LineFormat<Take> kLaterVolumeFormat{"TAKEVOLPAN 0 1 -1",
                                          {{1, &Take::pan}, {2, &Take::volume}}};

BlockFormat<Take> TakeFormat(const LineFormat<Take>& volumeFormat)
{
    return {
        {"NAME \"\"", {{1, &Take::name}}},
        volumeFormat,
        {"SOFFS 0", {{1, &Take::startOffset}}},
        {"PLAYRATE 1 1 0 -1 0 0.0025",
         {{1, &Take::playrate}, {2, &Take::preservePitch}, {3, &Take::pitch}}},
        {"CHANMODE 0", {{1, &Take::channelMode}}},
        {"TAKECOLOR 0 B", {{1, &Take::color}}, Written::UnlessDefault},
        {"GUID {}", {{1, &Take::guid}}},
    };
}

const BlockFormat<SectionState> kSectionFormat{
    {"LENGTH 0", {{1, &SectionState::length}}},
    {"STARTPOS 0", {{1, &SectionState::startPosition}}},
    {"OVERLAP 0", {{1, &SectionState::overlap}}},
};

constexpr std::string_view kSectionType = "SECTION";

// Objects in one file are initialised in the order of their definitions, so these two must stay
// below the volume formats that they are built from.
const BlockFormat<Take> kFirstTakeFormat = TakeFormat(kFirstVolumeFormat);
const BlockFormat<Take> kLaterTakeFormat = TakeFormat(kLaterVolumeFormat);

/// A project names the media near it relative to its own folder.
std::string ResolveMediaPath(std::string_view file, const Project& project)
{
    // A colon counts only as the second character, as in "C:\a.wav".
    const bool isAbsolute = file.starts_with('/') || file.starts_with('\\') || file.find(':') == 1;
    if (file.empty() || isAbsolute || project.path.empty())
        return std::string{file};
    // With the project at "/music/song.rpp", "a.wav" becomes "/music/a.wav". A project path
    // without a separator gives npos + 1, which is 0, so the file name stays as it is.
    return project.path.substr(0, project.path.find_last_of("/\\") + 1).append(file);
}

// Calls itself for the inner source, which becomes the last child of its outer block. A take
// without a source still gets a block, of type EMPTY, which `ReadSource` turns back into null.
Chunk WriteSource(const Source* source)
{
    if (!source)
        return Chunk{fmt::format("<SOURCE {}", kNoSource)};
    // MIDI lines are made anew from the events, while any other source starts from the lines kept
    // when it was read. Section values are then put into those lines.
    Chunk block{"<SOURCE " + source->type, source->midi ? WriteMidi(*source->midi) : source->lines};
    if (source->section)
        block.children = WriteLines(*source->section, kSectionFormat, std::move(block.children));
    if (source->inner)
        block.children.push_back(WriteSource(source->inner.get()));
    return block;
}

/// A source that stays of its type keeps its address.
void ReadSource(SourcePtr& source, const Chunk* block, const Item& item)
{
    // A missing block counts as EMPTY. The early return below therefore ends the recursion at the
    // innermost source, and the code after it can rely on `block` not being null.
    SourceState state{.type = std::string{block ? Tokens{block->line}.Text(1) : kNoSource}};
    if (state.type == kNoSource) {
        source.reset();
        return;
    }

    const Project& project = item.OwningProject();
    // The tempo is looked up at the item's position, so that position and the project's tempo must
    // be up to date before a source is read.
    if (FindLine(block->children, "HASDATA")) {
        state.midi = ReadMidi(block->children);
        state.bpm = project.tempo.BpmAt(item.position);
    } else {
        // The nested block is read into `inner` at the end. If it stayed among these lines,
        // `WriteSource` would write it twice.
        state.lines = block->children;
        RemoveLines(state.lines, "<SOURCE");
    }
    if (state.type == kSectionType)
        ReadLines(state.section.emplace(), kSectionFormat, state.lines);
    // While the resolved path is unchanged, the known format is taken over instead of being read
    // from the file again. This compares with the old state, so it has to come before the
    // assignment below.
    if (const Chunk* file = FindLine(state.lines, "FILE")) {
        state.file = ResolveMediaPath(Tokens{file->line}.Text(1), project);
        state.format =
            source && source->file == state.file ? source->format : ReadAudioFormat(state.file);
    }

    // Assigning through the base replaces the values but not the object, so pointers to the source
    // stay valid. A change of type makes a new object.
    if (source && source->type == state.type)
        static_cast<SourceState&>(*source) = std::move(state);
    else
        source = MakeSource(std::move(state));
    ReadSource(source->inner, FindLine(block->children, "<SOURCE"), item);
}

/// "SM position source [slope] + position source [slope] + ..."
void ReadStretchMarkers(std::vector<StretchMarker>& markers, std::string_view line)
{
    // "SM 0 0 + 1.5 1.2 0.1" gives the markers {0, 0, 0} and {1.5, 1.2, 0.1}: a slope that is left
    // out reads as 0.
    line.remove_prefix(std::string_view{"SM"}.size());
    for (const std::string_view piece : Split(line, '+')) {
        const Tokens tokens{piece};
        markers.push_back({tokens.Number(0), tokens.Number(1), tokens.Number(2)});
    }
}

void AppendStretchMarkers(Lines& lines, const std::vector<StretchMarker>& markers)
{
    // Marker 0, 16, 32 and so on starts a new line, so 18 markers make one line of 16 and one of
    // 2. The reader adds the markers of several lines together.
    constexpr std::size_t kMarkersPerLine = 16;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (i % kMarkersPerLine == 0)
            lines.emplace_back("SM");
        else
            lines.back().line += " +";
        lines.back().line += fmt::format(" {} {}", markers[i].position, markers[i].sourcePosition);
        if (markers[i].slope != 0)
            lines.back().line += fmt::format(" {}", markers[i].slope);
    }
}

} // namespace

void AppendTake(Lines& lines, const Take& take, bool isFirst)
{
    Lines own = take.lines;
    // A take that has changed places in its item still holds the volume line of its old place,
    // which must not appear beside the new one.
    RemoveLines(own, (isFirst ? kLaterVolumeFormat : kFirstVolumeFormat).Keyword());
    // This one belongs behind the take's effects.
    std::optional<Chunk> effectChannels;
    if (const Chunk* line = FindLine(own, "TAKEFX_NCH"))
        effectChannels = *line;
    RemoveLines(own, "TAKEFX_NCH");

    Append(lines, WriteLines(take, isFirst ? kFirstTakeFormat : kLaterTakeFormat, std::move(own)));
    AppendStretchMarkers(lines, take.stretchMarkers);
    lines.push_back(WriteSource(take.source.get()));
    AppendEffectChain(lines, "<TAKEFX", take.effects);
    if (effectChannels)
        lines.push_back(*effectChannels);
    AppendEnvelopes(lines, take.envelopes);
    AppendExtensionKeys(lines, "<EXT", take.extensionKeys);
}

// Sorts the chunks by keyword before reading any nested object. Of several "<SOURCE" or "<TAKEFX"
// blocks the last one counts.
void ReadTake(Take& take, const std::vector<const Chunk*>& lines)
{
    static_cast<TakeState&>(take) = {};
    const Chunk* source = nullptr;
    const Chunk* effects = nullptr;
    std::vector<const Chunk*> envelopes;
    for (const Chunk* chunk : lines) {
        const std::string_view keyword = chunk->Keyword();
        if (keyword == "<SOURCE")
            source = chunk;
        else if (keyword == "<TAKEFX")
            effects = chunk;
        else if (keyword == "<EXT")
            take.extensionKeys = ReadExtensionKeys(*chunk);
        else if (keyword == "SM")
            ReadStretchMarkers(take.stretchMarkers, chunk->line);
        else if (IsTakeEnvelopeKeyword(keyword))
            envelopes.push_back(chunk);
        else
            take.lines.push_back(*chunk);
    }

    // A take that was moved in the text brings the other kind of volume line with it.
    const bool wasFirst = FindLine(take.lines, kFirstVolumeFormat.Keyword()) != nullptr;
    // The line that was found decides the format, not the take's place in the item. Without a
    // VOLPAN line the take is read as a later one, and the item's volume is left alone.
    ReadLines(take, wasFirst ? kFirstTakeFormat : kLaterTakeFormat, take.lines);
    if (take.playrate <= 0)
        take.playrate = 1;
    ReadSource(take.source, source, *take.item);
    ReadEffectChain(take.effects, effects);
    ReadEnvelopes(take.envelopes, {.take = &take}, envelopes);
}

} // namespace standin
