/*
 * Serves a track's named parameters as numbers, texts and links, and the group flags kept in its
 * chunk lines. The API functions resolve the handle and pass the name to kParameters, whose rows
 * point to a field or bring their own reader and writer. Writers for values that others watch
 * store the value first, then mark the project changed and notify it. Two kinds of request go
 * around the table: rectangles, which come from the project's layout, and group flags, which are
 * edited as tokens of a line.
 */
#include "api/project/parameter_table.h"

namespace standin {
namespace {

// The field and property are template arguments, so each instance is a plain function of track and
// value that a table row can hold.
template <auto Field, TrackProperty Property>
void WriteAndNotify(Track& track, double value)
{
    // The comparison is made in the field's own type, so two numbers that convert to the same
    // stored value count as no change. The type of the member expression is a reference, which has
    // to be removed first.
    const auto converted = NumberAs<std::remove_reference_t<decltype(track.*Field)>>(value);
    // The exchange stores the new value and yields the old one. The field is therefore up to date
    // before anyone is notified, and writing the same value again stays silent.
    if (std::exchange(track.*Field, converted) == converted)
        return;
    track.project->Changed(Change::Value);
    track.project->Notify(track, Property);
}

// Builds a table row that is read straight from the field but written through WriteAndNotify.
template <auto Field, TrackProperty Property>
ParameterTable<Track>::Number Notifying(std::string_view name)
{
    return {name, Field, Change::Value, WriteAndNotify<Field, Property>};
}

void WriteRecordArm(Track& track, double value)
{
    // The comparison reduces the value to 0 or 1 before it is converted and compared, so writing 1
    // and then 3 causes one change, not two.
    WriteAndNotify<&Track::recordArmed, TrackProperty::RecordArm>(track, value != 0);
}

double TrackNumber(const Track& track)
{
    // Numbers start at 1 for ordinary tracks, so index 0 gives 1.
    return track.IsMaster() ? -1 : track.index + 1;
}

// The razor areas are the real data and razorText is only a buffer for the text made from them. It
// lives in the track because a reference to it is returned.
template <RazorForm Form>
std::string& ReadRazorText(Track& track)
{
    std::string text = RazorText(track.razorAreas, Form);
    // The buffer is left alone while the text is the same, which keeps pointers from earlier reads
    // usable. Both forms share it, so reading one form can replace the text that was read in the
    // other.
    if (track.razorText != text)
        track.razorText = std::move(text);
    return track.razorText;
}

template <RazorForm Form>
void WriteRazorText(Track& track, std::string_view text)
{
    // Only the parsed areas are stored; the text is made again at the next read. Differently
    // written texts that parse to equal areas do not mark the project as changed.
    const std::vector<RazorArea> areas = ParseRazorText(text, Form);
    if (std::exchange(track.razorAreas, areas) != areas)
        track.project->Changed(Change::Value);
}

// A number row holds a name, the field or a computed value, the kind of change, and a writer if
// plain storing is not enough. I_FREEMODE and B_FREEMODE share itemPlacement: a placement of 2
// reads as 2 through the first and as 1 through the second, and writing any nonzero number through
// the second makes it 1. A text row without a writer exposes the track's string directly, while
// P_NAME goes through SetName.
const ParameterTable<Track> kParameters{
    .numbers =
        {
            {"IP_TRACKNUMBER", Computed<Track>{TrackNumber}},
            Notifying<&Track::volume, TrackProperty::Volume>("D_VOL"),
            Notifying<&Track::pan, TrackProperty::Pan>("D_PAN"),
            Notifying<&Track::muted, TrackProperty::Mute>("B_MUTE"),
            Notifying<&Track::solo, TrackProperty::Solo>("I_SOLO"),
            Notifying<&Track::automationMode, TrackProperty::AutomationMode>("I_AUTOMODE"),
            {"I_SELECTED",
             &Track::selected,
             {},
             [](Track& track, double on) { track.Select(on != 0); }},
            {"I_RECARM", &Track::recordArmed, {}, WriteRecordArm},
            {"I_RECINPUT", &Track::recordInput},
            {"I_RECMODE", &Track::recordMode},
            {"I_RECMON", &Track::recordMonitor},
            {"D_WIDTH", &Track::width},
            {"B_PHASE", &Track::phaseInverted},
            {"B_MAINSEND", &Track::sendsToParent},
            {"I_NCHAN", &Track::channelCount},
            {"I_FXEN", &Track::effectsEnabled},
            {"I_MIDIHWOUT", &Track::midiHardwareOutput},
            {"I_CUSTOMCOLOR", &Track::color},
            {"I_FOLDERDEPTH", &Track::folderDepth, Change::Structure},
            {"I_FOLDERCOMPACT", &Track::folderCompact, Change::Geometry},
            {"B_SHOWINMIXER", &Track::shownInMixer},
            {"B_SHOWINTCP", &Track::shownInPanel, Change::Geometry},
            {"I_HEIGHTOVERRIDE", &Track::heightOverride, Change::Geometry},
            {"B_HEIGHTLOCK", &Track::heightLocked, Change::Geometry},
            {"I_SPACER", &Track::spacerAbove, Change::Geometry},
            {"I_FREEMODE", &Track::itemPlacement, Change::Geometry},
            {"B_FREEMODE",
             Computed<Track>{[](const Track& track) -> double { return track.itemPlacement != 0; },
                             [](Track& track, double on) { track.itemPlacement = on != 0; }},
             Change::Geometry},
            {"I_NUMFIXEDLANES",
             &Track::fixedLaneCount,
             {},
             [](Track& track, double count) { track.SetFixedLaneCount(ToInteger(count)); }},
            {"C_LANESETTINGS", &Track::laneSettings, Change::Geometry},
            {"C_LANESCOLLAPSED", &Track::lanesCollapsed, Change::Geometry},
        },
    .texts =
        {
            {"P_NAME", [](Track& track) -> auto& { return track.name; },
             [](Track& track, std::string_view name) { track.SetName(std::string{name}); }},
            {"P_ICON", [](Track& track) -> auto& { return track.icon; }},
            {"P_TCP_LAYOUT", [](Track& track) -> auto& { return track.panelLayout; }},
            {"P_MCP_LAYOUT", [](Track& track) -> auto& { return track.mixerLayout; }},
            {"P_RAZOREDITS", ReadRazorText<RazorForm::Plain>, WriteRazorText<RazorForm::Plain>},
            {"P_RAZOREDITS_EXT", ReadRazorText<RazorForm::Extended>,
             WriteRazorText<RazorForm::Extended>},
        },
    .links =
        {
            {"P_PARTRACK", [](Track& track) -> void* { return HandleOf(track.Parent()); }},
            {"P_PROJECT", [](Track& track) -> void* { return track.project->Handle(); }},
        },
};

/// The master has no name to read or write.
Track* TrackFor(MediaTrack* handle, std::string_view name)
{
    // Null makes the master look like an unresolved handle, but for this one name only; its other
    // parameters remain available.
    Track* track = Resolve(handle);
    return track && track->IsMaster() && name == "P_NAME" ? nullptr : track;
}

double GetMediaTrackInfo_Value(MediaTrack* track, const char* name)
{
    // The plain resolver is enough here, because P_NAME is a text and this call deals in numbers.
    return kParameters.GetValue(Resolve(track), TextArgument(name));
}

bool SetMediaTrackInfo_Value(MediaTrack* track, const char* name, double value)
{
    return kParameters.SetValue(Resolve(track), TextArgument(name), value);
}

void* GetSetMediaTrackInfo(MediaTrack* track, const char* name, void* newValue)
{
    return kParameters.GetSet(TrackFor(track, TextArgument(name)), TextArgument(name), newValue);
}

bool GetSetMediaTrackInfo_String(MediaTrack* handle, const char* nameArgument, char* buffer,
                                 bool set)
{
    const std::string_view name = TextArgument(nameArgument);
    Track* track = TrackFor(handle, name);
    // Rectangles can only be read, and only a project with a layout has them. In the other cases
    // the name goes on to the table like any other.
    if (track && !set && name.starts_with("P_UI_RECT:") && track->project->layout) {
        const std::optional<std::string> rectangle = track->project->layout->Text(*track, name);
        // The caller passes no buffer size, so it must provide room for the whole text. Without a
        // rectangle the buffer gets an empty string and the result is false.
        CopyUnbounded(rectangle.value_or(""), buffer);
        return rectangle.has_value();
    }
    return kParameters.GetSetString(track, name, buffer, set);
}

/// Only VCA groups are modelled; a track's memberships stay in its chunk lines.
std::uint32_t GetSetGroups(Track* track, std::string_view keyword, std::string_view group,
                           std::uint32_t mask, std::uint32_t value)
{
    // The numbers are token positions in the line. Two pairs of names are synonyms, with MASTER
    // and LEAD at 21 and SLAVE and FOLLOW at 22.
    constexpr std::pair<std::string_view, std::size_t> kTokens[] = {{"VOLUME_VCA_MASTER", 21},
                                                                    {"VOLUME_VCA_LEAD", 21},
                                                                    {"VOLUME_VCA_SLAVE", 22},
                                                                    {"VOLUME_VCA_FOLLOW", 22}};
    const auto row =
        std::ranges::find_if(kTokens, [&](const auto& entry) { return entry.first == group; });
    // The report comes before the track is checked, so an unknown group is reported even for a
    // handle that does not resolve.
    if (row == std::end(kTokens))
        ReportUnmodelled(group);
    if (!track || row == std::end(kTokens))
        return 0;

    // A track without the line starts from the bare keyword, which gives the first write a line to
    // extend.
    const Chunk* chunk = FindLine(track->lines, keyword);
    const std::string line = chunk ? chunk->line : std::string{keyword};
    // Converting an out-of-range double to an unsigned integer is undefined, so the clamp comes
    // first: -1 becomes 0. A double holds every 32-bit value exactly.
    const auto groups = static_cast<std::uint32_t>(
        std::clamp<double>(Tokens{line}.Number(row->second), 0, UINT32_MAX));
    // Only bits in the mask change. With groups 5, mask 3 and value 2, 5 keeps its bit 4, 2 is
    // added, and 6 is stored. A mask of 0 only reads.
    if (mask != 0) {
        SetLine(track->lines,
                WithToken(line, row->second, std::to_string((groups & ~mask) | (value & mask))));
        track->project->Changed(Change::Value);
    }
    // This is the state before the write, so the example above returns 5.
    return groups;
}

std::uint32_t GetSetTrackGroupMembership(MediaTrack* track, const char* group, std::uint32_t mask,
                                         std::uint32_t value)
{
    return GetSetGroups(Resolve(track), "GROUP_FLAGS", TextArgument(group), mask, value);
}

std::uint32_t GetSetTrackGroupMembershipHigh(MediaTrack* track, const char* group,
                                             std::uint32_t mask, std::uint32_t value)
{
    // The high flags stand in a line of their own, with the same token positions as the other
    // line.
    return GetSetGroups(Resolve(track), "GROUP_FLAGS_HIGH", TextArgument(group), mask, value);
}

const ApiBindings kBindings{
    STANDIN_API(GetMediaTrackInfo_Value),    STANDIN_API(SetMediaTrackInfo_Value),
    STANDIN_API(GetSetMediaTrackInfo),       STANDIN_API(GetSetMediaTrackInfo_String),
    STANDIN_API(GetSetTrackGroupMembership), STANDIN_API(GetSetTrackGroupMembershipHigh),
};

} // namespace
} // namespace standin
