/*
 * Writes a track with everything that it holds as one chunk, and reads such a chunk back into an
 * existing track. Reading first splits the child lines by keyword: plain lines stay with the track
 * and go through the format table, while sends, envelopes, effects and items are gathered as
 * pointers and passed to their own readers. Writing starts from the table and the kept lines, then
 * puts the held objects in at fixed places. Items are matched by identity, so that those still in
 * the text can live on as the same objects.
 */
#include "model/project/text/track_text.h"

#include "model/project/project.h"
#include "model/project/text/effect_text.h"
#include "model/project/text/envelope_text.h"
#include "model/project/text/item_text.h"
#include "model/project/text/line_format.h"
#include "model/project/text/reuse.h"
#include "model/project/text/send_text.h"

namespace standin {
namespace {

constexpr int kDefaultPeakColor = 16576;

// A guess: none of the real projects that we have read holds a razor area.
constexpr std::string_view kRazorKeyword = "RAZOREDIT";

/// The first value of "ISBUS": 1 opens a folder, 2 closes some.
double FolderRole(const Track& track)
{
    // A depth of -2 gives "ISBUS 2 -2", 0 gives "ISBUS 0 0" and 1 gives "ISBUS 1 1". This value
    // has no setter in the table; the depth itself is read from the second one.
    return track.folderDepth < 0 ? 2 : std::min(track.folderDepth, 1);
}

const BlockFormat<Track> kTrackFormat{
    {"NAME \"\"", {{1, &Track::name}}},
    {"PEAKCOL 16576", {{1, PeakColor()}}},
    {"BEAT -1"},
    {"AUTOMODE 0", {{1, &Track::automationMode}}},
    {"VOLPAN 1 0 -1 -1 1", {{1, &Track::volume}, {2, &Track::pan}, {5, &Track::width}}},
    {"MUTESOLO 0 0 0", {{1, &Track::muted}, {2, &Track::solo}}},
    {"IPHASE 0", {{1, &Track::phaseInverted}}},
    {"ISBUS 0 0", {{1, Computed<Track>{FolderRole}}, {2, &Track::folderDepth}}},
    {"BUSCOMP 0 0 0 0 0", {{1, &Track::folderCompact}}},
    {"SHOWINMIX 1 0.6667 0.5 1 0.5 0 0 0", {{1, &Track::shownInMixer}, {4, &Track::shownInPanel}}},
    {"FREEMODE 0", {{1, &Track::itemPlacement}}, Written::UnlessDefault},
    {"FIXEDLANES 9 0 0 0",
     {{1, &Track::laneSettings}, {3, &Track::lanesCollapsed}},
     Written::UnlessDefault},
    {"ITEMLANES 1", {{1, &Track::fixedLaneCount}}, Written::UnlessDefault},
    {"SEL 0", {{1, &Track::selected}}},
    {"REC 0 0 1 0 0 0 0 0",
     {{1, &Track::recordArmed},
      {2, &Track::recordInput},
      {3, &Track::recordMonitor},
      {4, &Track::recordMode}}},
    {"VU 2"},
    {"SPACER 0", {{1, &Track::spacerAbove}}, Written::UnlessDefault},
    {"TRACKHEIGHT 0 0 0 0 0 0 0", {{1, &Track::heightOverride}, {3, &Track::heightLocked}}},
    {"INQ 0 0 0 0.5 100 0 0 100"},
    {"NCHAN 2", {{1, &Track::channelCount}}},
    {"TRACKIMGFN \"\"", {{1, &Track::icon}}, Written::UnlessDefault},
    {"FX 1", {{1, &Track::effectsEnabled}}},
    {"TRACKID {}", {{1, &Track::guid}}},
    {"PERF 0"},
    {"LAYOUTS \"\" \"\"",
     {{1, &Track::panelLayout}, {2, &Track::mixerLayout}},
     Written::UnlessDefault},
    {"MIDIOUT -1", {{1, &Track::midiHardwareOutput}}},
    {"MAINSEND 1 0", {{1, &Track::sendsToParent}}},
};

// Points into the children of the chunk being read, so that chunk must outlive these parts and
// stay unchanged meanwhile.
struct TrackParts {
    std::vector<SendPart> sends;
    std::vector<const Chunk*> envelopes;
    const Chunk* effects = nullptr;
    std::vector<const Chunk*> items;
};

/// Keeps the track's own lines in it, and returns those of the objects that it holds.
TrackParts SplitTrackChunk(Track& track, const Chunk& block)
{
    TrackParts parts;
    for (const Chunk& child : block.children) {
        const std::string_view keyword = child.Keyword();
        if (keyword == "<ITEM") {
            parts.items.push_back(&child);
        } else if (keyword == "<FXCHAIN") {
            parts.effects = &child;
        } else if (keyword == "AUXRECV" || keyword == "HWOUT") {
            // Envelopes of a send have no link to it but their place in the text: they belong to
            // the nearest AUXRECV or HWOUT line above them.
            parts.sends.push_back({&child});
        } else if (IsSendEnvelopeKeyword(keyword) && !parts.sends.empty()) {
            // A send envelope ahead of any send has no owner. It falls through to the tests below,
            // and if none of them matches it is kept as a plain line.
            parts.sends.back().envelopes.push_back(&child);
        } else if (IsTrackEnvelopeKeyword(keyword)) {
            parts.envelopes.push_back(&child);
        } else if (keyword == "<EXT") {
            track.extensionKeys = ReadExtensionKeys(child);
        } else if (keyword == kRazorKeyword) {
            for (RazorArea& area :
                 ParseRazorText(child.line.substr(keyword.size()), RazorForm::Extended))
                track.razorAreas.push_back(std::move(area));
        } else {
            track.lines.push_back(child);
        }
    }
    return parts;
}

// Matches old items to blocks by their IGUID before reading any of them. The slots of
// `track.items` then run parallel to `blocks`, and a null slot means that no old item fits and a
// new one is made.
void ReadItems(Track& track, const std::vector<const Chunk*>& blocks)
{
    std::vector<std::optional<Guid>> identities;
    identities.reserve(blocks.size());
    for (const Chunk* block : blocks)
        identities.push_back(IdentityIn(block->children, "IGUID"));
    track.items = Reuse(track.items, identities);

    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (!track.items[i])
            track.items[i] = std::make_unique<Item>(track);
        ReadItem(*track.items[i], *blocks[i]);
    }
    // Positions are known only once the items have been read, and the list must be in their order.
    // The stable sort keeps items at the same position in the order of the text.
    std::ranges::stable_sort(track.items, {}, &Item::position);
}

} // namespace

Computed<Track> PeakColor()
{
    // A colour of 0 means none and is written as 16576, which reads back as 0. A colour in use
    // carries `kCustomColorFlag`, so it is at least 16777216 and cannot be mistaken for the
    // default.
    return {[](const Track& track) -> double {
                return track.color != 0 ? track.color : kDefaultPeakColor;
            },
            [](Track& track, double color) {
                track.color = color != kDefaultPeakColor ? ToInteger(color) : 0;
            }};
}

Chunk WriteTrack(const Track& track)
{
    Chunk block{"<TRACK " + GuidText(track.guid)};
    Lines& lines = block.children;
    Lines inputEffects;
    for (Chunk& chunk : WriteLines(track, kTrackFormat, track.lines)) {
        // The receives go directly in front of the first MIDIOUT line. Searching the lines written
        // so far keeps a second such line from adding them again.
        if (chunk.Keyword() == "MIDIOUT" && !FindLine(lines, "MIDIOUT"))
            AppendSends(lines, track.receives);
        (chunk.Keyword() == "<FXCHAIN_REC" ? inputEffects : lines).push_back(std::move(chunk));
    }
    // Hardware outputs follow after all plain lines, unlike the receives. Each send is written
    // with its own envelopes, so the track's envelopes have to come after them.
    AppendSends(lines, track.hardwareOutputs);
    AppendEnvelopes(lines, track.envelopes);
    for (const RazorArea& area : track.razorAreas)
        lines.emplace_back(std::string{kRazorKeyword} + ' ' +
                           RazorText({area}, RazorForm::Extended));
    AppendExtensionKeys(lines, "<EXT", track.extensionKeys);
    AppendEffectChain(lines, "<FXCHAIN", track.effects);
    // The input effects came out among the plain lines but were held back, so that their chain
    // stands behind the track's main one.
    Append(lines, std::move(inputEffects));
    for (const auto& item : track.items)
        lines.push_back(WriteItem(*item));
    return block;
}

void ReadTrack(Track& track, const Chunk& block)
{
    // Resets the plain values only. Items, envelopes, effects and sends lie outside `TrackState`
    // and survive for the readers below to reuse. The reset also draws a new guid, which stays
    // unless a TRACKID line replaces it.
    static_cast<TrackState&>(track) = {};
    const TrackParts parts = SplitTrackChunk(track, block);
    ReadLines(track, kTrackFormat, track.lines);
    // `SetFixedLaneCount` keeps the same lower limit of one lane.
    track.fixedLaneCount = std::max(track.fixedLaneCount, 1);

    ReadSends(track, parts.sends);
    ReadEnvelopes(track.envelopes, {.track = &track}, parts.envelopes);
    ReadEffectChain(track.effects, parts.effects);
    ReadItems(track, parts.items);
    track.project->Changed();
}

} // namespace standin
