/*
 * Applies the role rules to the project's tracks without overriding what the user set by hand.
 * ApplyTrackRoleStyles clears the claims of the previous run and then goes through the rules in
 * order; for each, a RuleApplication walks the tracks and handles the properties not yet claimed.
 * The Tr_Setting records carry both the claims between rules and the values last chosen between
 * runs. With a few exceptions, a property is written only while the track still holds the recorded
 * value.
 */
#include "project/tracks/track_styling.h"

#include "base/text.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/routing.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace orvik {
namespace {

// The host takes a track's colour as custom only with this bit set, so black with the bit differs
// from no colour.
constexpr std::uint32_t kCustomColourFlag = 0x1000000;
constexpr int kMidiInputFlag = 0x1000;
constexpr const char* kHidden = "(hide)";
constexpr const char* kIconFolder = "Data\\track_icons";

/// Exchanges red and blue, between a rule's order and the host's.
std::uint32_t SwapRedBlue(std::uint32_t colour)
{
    // Its own inverse: 0xFD3434 becomes 0x3434FD, and a second call restores it. Bits 24-31 and
    // green stay.
    return (colour & 0xFF00FF00) | (colour & 0xFF) << 16 | (colour >> 16 & 0xFF);
}

/// The project's tracks, with the master first, and each track's folder nesting worked out in
/// one pass.
struct ProjectTracks {
    // Both vectors share their indexes, and index 0 must stay the master, because Apply recognises
    // it by that position. Each level is stored before the track's own depth is added.
    explicit ProjectTracks(ReaProject* project)
    {
        tracks.push_back(reaper::GetMasterTrack(project));
        levels.push_back(-1);
        int level = 0;
        for (int index = 0; index < reaper::CountTracks(project); ++index) {
            MediaTrack* track = reaper::GetTrack(project, index);
            tracks.push_back(track);
            levels.push_back(level);
            level += GetInt(track, "I_FOLDERDEPTH");
        }
    }

    std::vector<MediaTrack*> tracks;
    std::vector<int> levels;
};

/// Nothing when the host gives no text; empty when the text is.
std::optional<std::string_view> FindText(MediaTrack* track, const char* name)
{
    const auto* text = static_cast<const char*>(reaper::GetSetMediaTrackInfo(track, name, nullptr));
    return text ? std::optional<std::string_view>{text} : std::nullopt;
}

bool HasReceive(MediaTrack* track)
{
    return GetSendTrack(track, reaper::kReceiveCategory, 0, kSendSource) != nullptr;
}

bool IsVcaMaster(MediaTrack* track)
{
    // With a mask of 0 these calls read the membership and change nothing. The second covers the
    // upper 32 groups.
    return reaper::GetSetTrackGroupMembership(track, "VOLUME_VCA_MASTER", 0, 0) != 0 ||
           reaper::GetSetTrackGroupMembershipHigh(track, "VOLUME_VCA_MASTER", 0, 0) != 0;
}

bool HasRecordInput(MediaTrack* track, bool midi)
{
    const int input = GetInt(track, "I_RECINPUT");
    // The sign is tested first: -1 stands for no input, yet has the MIDI bit set.
    return input >= 0 && ((input & kMidiInputFlag) != 0) == midi;
}

/// Nothing for a pattern that is no token.
std::optional<bool> MatchToken(std::string_view pattern, MediaTrack* track, int level)
{
    using Test = std::function<bool()>;
    // The tests are wrapped in functions so that just the one belonging to the pattern queries the
    // host. Tokens are compared with their case; "(midi input)" would be treated as part of a
    // name.
    const std::pair<std::string_view, Test> kTokens[] = {
        {"(folder)", [&] { return GetInt(track, "I_FOLDERDEPTH") == 1; }},
        {"(children)", [&] { return level >= 1; }},
        {"(receive)", [&] { return HasReceive(track); }},
        {"(unnamed)", [&] { return GetText(track, "P_NAME").empty(); }},
        {"(record armed)", [&] { return GetInt(track, "I_RECARM") != 0; }},
        {"(vca master)", [&] { return IsVcaMaster(track); }},
        {"(audio input)", [&] { return HasRecordInput(track, false); }},
        {"(audio output)",
         [&] { return reaper::GetTrackNumSends(track, reaper::kHardwareOutputCategory) != 0; }},
        {"(instrument)", [&] { return reaper::TrackFX_GetInstrument(track) >= 0; }},
        {"(MIDI input)", [&] { return HasRecordInput(track, true); }},
        {"(MIDI output)", [&] { return GetInt(track, "I_MIDIHWOUT") >= 0; }},
        {"(any)", [] { return true; }},
        {"(master)", [] { return false; }},
    };
    for (const auto& [token, test] : kTokens) {
        if (token == pattern)
            return test();
    }
    return std::nullopt;
}

bool Matches(const TrackRoleRule& rule, MediaTrack* track, bool isMaster, int level)
{
    // The master answers to this one token, so "(any)" does not style it. The token's entry in
    // MatchToken returns false to keep other tracks from matching it.
    if (isMaster)
        return rule.pattern == "(master)";
    if (const std::optional<bool> matched = MatchToken(rule.pattern, track, level))
        return *matched;
    const std::string_view name = GetText(track, "P_NAME");
    return !name.empty() && ContainsIgnoringCase(name, rule.pattern);
}

// Lives for one rule, so the palette starts from its first slot again with each rule. It keeps
// references, and both the rule and the track list must outlive it.
class RuleApplication {
public:
    RuleApplication(const TrackRoleRule& rule, const ProjectTracks& project)
        : m_rule{rule}, m_project{project}
    {}

    void Apply(FlatSet<Tr_Setting>& settings)
    {
        for (std::size_t index = 0; index < m_project.tracks.size(); ++index) {
            MediaTrack* track = m_project.tracks[index];
            Tr_Setting& record = settings.Insert(track);
            const bool colour = !record.colourApplied && m_rule.colour != kLeaveColour;
            const bool icon = !record.iconApplied && !m_rule.icon.empty();
            const std::array<bool, 2> layouts{
                !record.layoutApplied[0] && !m_rule.layouts[0].empty(),
                !record.layoutApplied[1] && !m_rule.layouts[1].empty()};
            // The claims are checked before Matches, which may have to query the host.
            if ((!colour && !icon && !layouts[0] && !layouts[1]) ||
                !Matches(m_rule, track, index == 0, m_project.levels[index]))
                continue;
            if (colour)
                ApplyColour(track, record);
            if (icon)
                ApplyIcon(track, record);
            for (const int view : {0, 1}) {
                if (layouts[view])
                    ApplyLayout(track, record, view);
            }
        }
        // ChooseColour only queues these tracks. The flag alone is black, as its three colour
        // bytes are 0, and recording it lets a later run recognise the black as its own.
        for (MediaTrack* track : m_blackened) {
            SetNumber(track, "I_CUSTOMCOLOR", kCustomColourFlag);
            settings.Insert(track).colour = SwapRedBlue(kCustomColourFlag);
        }
    }

private:
    static std::uint32_t CustomColour(MediaTrack* track)
    {
        const auto colour = static_cast<std::uint32_t>(GetInt(track, "I_CUSTOMCOLOR"));
        return (colour & kCustomColourFlag) != 0 ? colour : 0;
    }

    std::uint32_t NextPaletteColour(std::uint32_t current)
    {
        // Without this the loop below would never end on a palette of zeros.
        if (IsTrackRolePaletteEmpty())
            return current | kCustomColourFlag;
        for (;;) {
            const std::uint32_t colour = g_TrackRolePalette[m_palettePosition];
            m_palettePosition = (m_palettePosition + 1) % g_TrackRolePalette.size();
            if (colour != 0)
                return colour | kCustomColourFlag;
        }
    }

    std::uint32_t ChooseColour(MediaTrack* track, std::uint32_t current)
    {
        switch (m_rule.colour) {
        case kNextPaletteColour: return NextPaletteColour(current);
        case kBlackAfterwards: m_blackened.push_back(track); return current;
        case kRandomColour: {
            // Keeps a colour that is already there, so a repeated run does not roll a new one.
            if (current != 0)
                return current;
            const int red = std::rand() % 256;
            const int green = std::rand() % 256;
            const int blue = std::rand() % 256;
            return static_cast<std::uint32_t>(red | green << 8 | blue << 16) | kCustomColourFlag;
        }
        case kNoColour: return 0;
        case kParentColour: {
            // A folder comes before its children in track order, so a parent that this rule also
            // colours already has its new colour here.
            const std::uint32_t parent = CustomColour(static_cast<MediaTrack*>(
                reaper::GetSetMediaTrackInfo(track, "P_PARTRACK", nullptr)));
            return parent != 0 ? parent : current;
        }
        // A rule's colour has red on top and needs the swap, whereas palette entries are already
        // in the host's order.
        default: return SwapRedBlue(static_cast<std::uint32_t>(m_rule.colour)) | kCustomColourFlag;
        }
    }

    void ApplyColour(MediaTrack* track, Tr_Setting& record)
    {
        const std::uint32_t current = CustomColour(track);
        // Chosen even if the track's colour is then left alone. A track coloured by hand therefore
        // still uses up a palette slot, and the colours of the tracks after it do not shift.
        const std::uint32_t chosen = ChooseColour(track, current);
        // Only while the track still holds what we chose last: otherwise the user chose.
        if (current == SwapRedBlue(record.colour) && chosen != current)
            SetNumber(track, "I_CUSTOMCOLOR", chosen);
        // Recorded even when not written. If the user made the track red and the rule chose green,
        // red keeps differing from the record and stays. A new record holds 0, which equals an
        // uncoloured track.
        record.colour = SwapRedBlue(chosen);
        record.colourApplied = true;
    }

    void ApplyIcon(MediaTrack* track, Tr_Setting& record)
    {
        record.iconApplied = true;
        // The rule's icon was already dealt with in an earlier run, so whatever the track shows
        // now is left alone.
        if (EqualsIgnoringCase(m_rule.icon, record.icon))
            return;
        if (const std::optional<std::string_view> path = FindText(track, "P_ICON")) {
            // The host may give a full path while rules use relative ones, so both are brought to
            // the relative form.
            const std::string_view current = PathBelowResourceSubfolder(*path, kIconFolder);
            if (!EqualsIgnoringCase(current, m_rule.icon) &&
                EqualsIgnoringCase(current, record.icon))
                SetText(track, "P_ICON", m_rule.icon);
        }
        record.icon = m_rule.icon;
    }

    void ApplyLayout(MediaTrack* track, Tr_Setting& record, int view)
    {
        constexpr std::array kLayoutNames{"P_TCP_LAYOUT", "P_MCP_LAYOUT"};
        constexpr std::array kShownNames{"B_SHOWINTCP", "B_SHOWINMIXER"};
        const bool inMixer = view == 1;
        const std::string& wanted = m_rule.layouts[view];
        std::string& stored = record.layouts[view];
        record.layoutApplied[view] = true;
        if (EqualsIgnoringCase(wanted, stored))
            return;

        const auto setShown = [&](bool shown) {
            SetNumber(track, kShownNames[view], shown ? 1.0 : 0.0);
            // True limits the host's update to the track panel; a change in the mixer needs the
            // full one.
            reaper::TrackList_AdjustWindows(!inMixer);
        };
        if (EqualsIgnoringCase(wanted, kHidden)) {
            if (reaper::IsTrackVisible(track, inMixer))
                setShown(false);
        } else {
            // Tells our hiding from the user's: the last choice was "(hide)" and the track is
            // still hidden. Had the user shown it again, this would be false.
            const bool hiddenByUs =
                EqualsIgnoringCase(stored, kHidden) && !reaper::IsTrackVisible(track, inMixer);
            const std::optional<std::string_view> current = FindText(track, kLayoutNames[view]);
            // A record of "(hide)" is no layout name to compare with, hence the separate case.
            // Going from "(hide)" to "Small", the track first gets its layout and is then shown.
            if (current && !EqualsIgnoringCase(*current, wanted) &&
                (hiddenByUs || EqualsIgnoringCase(*current, stored)))
                SetText(track, kLayoutNames[view], wanted);
            if (hiddenByUs)
                setShown(true);
        }
        // Stored even if the user's layout was kept, so the next run with the same rule stops at
        // the early return.
        stored = wanted;
    }

    const TrackRoleRule& m_rule;
    const ProjectTracks& m_project;
    std::size_t m_palettePosition = 0;
    std::vector<MediaTrack*> m_blackened;
};

} // namespace

void ApplyTrackRoleRule(FlatSet<Tr_Setting>& settings, const TrackRoleRule& rule)
{
    if (rule.disabled != 0)
        return;
    const RefreshHold hold;
    // The host gives null outside a load or save, which its functions take as the active project.
    const ProjectTracks project{reaper::GetCurrentProjectInLoadSave()};
    RuleApplication{rule, project}.Apply(settings);
}

void ApplyTrackRoleStyles()
{
    FlatSet<Tr_Setting>& settings = g_TrackSettingsStore.Get();
    settings.EraseIf([](const Tr_Setting& record) { return !IsValid(record.track); });
    // Only the claims are reset. The colour, icon and layouts must survive, as the next
    // comparisons with the tracks depend on them.
    for (Tr_Setting& record : settings) {
        record.colourApplied = record.iconApplied = false;
        record.layoutApplied = {};
    }
    const RefreshHold hold;
    for (const TrackRoleRule& rule : g_TrackRoleRules)
        ApplyTrackRoleRule(settings, rule);
}

} // namespace orvik
