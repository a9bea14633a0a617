/*
 * Opens the real sets of the reference corpus and compares what comes of each with an independent
 * measure: a table of expected counts, the set's own XML, or the text on the host's console. For
 * devices, two walks fill the same HelperUse structure, one from the XML and one from the
 * project's effect chains; both end sorted, so that plain equality of vectors compares them
 * whatever order they were collected in. Each test lists the corpus before it starts the
 * extension, and skips itself when the list is empty.
 */
#include "live_import/set_file.h"
#include "model/files.h"
#include "model/project/effect_catalog.h"
#include "tests/support/dll_test.h"
#include "tests/support/paths.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace standin {
namespace {

using RealSets = DllTest;

/// What a set becomes, in the words of the corpus's table.
struct Yield {
    int tracks = 0;
    int nestedTracks = 0;
    int audioItems = 0;
    int midiItems = 0;
    int notes = 0;
    int markers = 0;
    // Text rather than a number, so that tempos are compared at three decimals and "-" can stand
    // for a set whose tempo does not count.
    std::string tempo;

    bool operator==(const Yield&) const = default;
};

// GoogleTest finds this by the argument's namespace when a comparison of yields fails, and prints
// both sides in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Yield& yield)
{
    return out << fmt::format("{} tracks ({} nested), {} audio and {} MIDI items, {} notes, {} "
                              "markers, tempo {}",
                              yield.tracks, yield.nestedTracks, yield.audioItems, yield.midiItems,
                              yield.notes, yield.markers, yield.tempo);
}

// Splits each row at white space, so a file name in the table must hold no blank. A table that
// cannot be read counts as empty text and gives an empty map, which the test reports at its first
// set.
std::map<std::string, Yield> ReadExpectedYields(const std::filesystem::path& table)
{
    std::map<std::string, Yield> yields;
    std::istringstream lines{ReadWholeFile(table).value_or("")};
    std::string line;
    // The first line is dropped unparsed, so the table needs a heading above its first row.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields{line};
        std::string file;
        // Read only to step over its column.
        int version = 0;
        Yield yield;
        fields >> file >> version >> yield.tracks >> yield.nestedTracks >> yield.audioItems >>
            yield.midiItems >> yield.notes >> yield.markers >> yield.tempo;
        // A "0" becomes "-", the form that YieldOf gives a project without tracks. Anything else
        // is brought to three decimals, so 128 and 128.0 both become "128.000". Text that is no
        // number makes std::stod throw.
        yield.tempo = yield.tempo == "0" ? "-" : fmt::format("{:.3f}", std::stod(yield.tempo));
        // Of two rows for one file the later one counts.
        yields[file] = yield;
    }
    return yields;
}

Yield YieldOf(const Project& project)
{
    Yield yield;
    yield.tracks = project.TrackCount();
    for (const auto& track : project.Tracks())
        yield.nestedTracks += track->Depth() > 0;
    for (const Item* item : project.Items()) {
        // An item without a take, or with a take that holds no MIDI, counts as audio.
        const MidiSequence* midi = item->ActiveTake() ? item->ActiveTake()->Midi() : nullptr;
        ++(midi ? yield.midiItems : yield.audioItems);
        yield.notes += midi ? static_cast<int>(midi->notes.size()) : 0;
    }
    // Regions lie in the same list as markers and are left out of the count.
    for (const Marker& marker : project.markers)
        yield.markers += !marker.isRegion;
    // Without tracks the tempo is not looked at, to agree with the table's 0.
    yield.tempo = yield.tracks == 0 ? "-" : fmt::format("{:.3f}", project.tempo.BpmAt(0.0));
    return yield;
}

TEST_F(RealSets, EachYieldsWhatTheCorpusTableSays)
{
    const std::vector<std::filesystem::path> sets = ReferenceFiles("corpus/als", ".als");
    if (sets.empty())
        GTEST_SKIP() << "no real sets on this machine";
    const std::map<std::string, Yield> expected =
        ReadExpectedYields(ReferencePath("corpus/als/expected.tsv"));
    StartExtension();

    for (const std::filesystem::path& set : sets) {
        const std::string name = set.filename().string();
        SCOPED_TRACE(name);
        // Checked before the set is opened, and ends the test, because the call to at() below
        // throws for a name that the table lacks.
        ASSERT_TRUE(expected.contains(name));
        EXPECT_EQ(Open(set), OpenResult::Opened);
        // Part of the import waits for the next tick, the locators among it, so the yield is
        // complete only afterwards.
        Tick();
        EXPECT_EQ(YieldOf(project()), expected.at(name));
    }
}

/// What a set's tracks hold of the devices that our scripts stand for, as the set itself says.
struct HelperUse {
    /// Each drum pad's note filter: the note it passes, as the script counts, and the note it
    /// plays.
    std::vector<std::pair<int, int>> padFilters;
    /// Each Utility's gain, in decibels.
    std::vector<double> utilityGains;
    /// The kind of each device that has no counterpart.
    std::vector<std::string> untranslated;

    void Sort()
    {
        std::ranges::sort(padFilters);
        std::ranges::sort(utilityGains);
        std::ranges::sort(untranslated);
    }
};

// Element names of devices that are not expected to leave a placeholder. Any other kind is
// expected as a disabled placeholder that shows this element name, so a device that gains a
// translation has to be added here.
constexpr std::string_view kTranslatedKinds[] = {"PluginDevice",
                                                 "AuPluginDevice",
                                                 "Eq8",
                                                 "Compressor2",
                                                 "Gate",
                                                 "StereoGain",
                                                 "Reverb",
                                                 "CrossDelay",
                                                 "PingPongDelay",
                                                 "Delay",
                                                 "FilterDelay",
                                                 "Echo",
                                                 "Limiter",
                                                 "MidiPitcher",
                                                 "OriginalSimpler",
                                                 "MultiSampler",
                                                 "DrumGroupDevice",
                                                 "InstrumentGroupDevice",
                                                 "AudioEffectGroupDevice"};

// Gives 0 where the parameter or its value is absent, since pugixml answers lookups on a missing
// node with another empty one.
double NumberOf(pugi::xml_node parameter)
{
    return parameter.child("Manual").attribute("Value").as_double();
}

// Goes through a device list depth first. A device without branches ends the descent by itself, as
// the loop over its missing children does nothing, so no test for racks is needed.
void CollectHelperUse(pugi::xml_node devices, bool isLive9, HelperUse& use)
{
    for (const pugi::xml_node device : devices.children()) {
        const std::string_view kind = device.name();
        if (kind == "StereoGain") {
            const double gain = NumberOf(device.child("Gain"));
            // A Live 9 gain is taken as decibels already, a later one as a factor: 1 becomes 0 dB
            // and 0.5 about -6.02 dB.
            use.utilityGains.push_back(isLive9 ? gain : 20 * std::log10(gain));
        }
        if (std::ranges::find(kTranslatedKinds, kind) == std::end(kTranslatedKinds))
            use.untranslated.emplace_back(kind);
        for (const pugi::xml_node branch : device.child("Branches").children()) {
            const pugi::xml_node info = branch.child("BranchInfo");
            const int receiving = info.child("ReceivingNote").attribute("Value").as_int();
            // The set counts receiving notes down from 128, so 92 stands for note 36. A pad whose
            // receiving note is 0 or absent adds no filter.
            if (std::string_view{branch.name()} == "DrumBranch" && receiving != 0)
                use.padFilters.emplace_back(128 - receiving,
                                            info.child("SendingNote").attribute("Value").as_int());
            // The element between the branch's chain and its devices is taken whatever its name;
            // one without a device list adds nothing.
            for (const pugi::xml_node inner : branch.child("DeviceChain").children())
                CollectHelperUse(inner.child("Devices"), isLive9, use);
        }
    }
}

HelperUse HelperUseInSet(const pugi::xml_document& set)
{
    constexpr std::string_view kTracks[] = {"AudioTrack", "MidiTrack", "GroupTrack", "ReturnTrack"};
    const bool isLive9 =
        std::string_view{set.child("Ableton").attribute("MinorVersion").value()}.starts_with("9.");
    HelperUse use;
    for (const pugi::xml_node track :
         set.child("Ableton").child("LiveSet").child("Tracks").children()) {
        // The outer chain holds the mixer and the routings too; the track's devices lie in the
        // chain nested inside it.
        if (std::ranges::find(kTracks, std::string_view{track.name()}) != std::end(kTracks))
            CollectHelperUse(track.child("DeviceChain").child("DeviceChain").child("Devices"),
                             isLive9, use);
    }
    use.Sort();
    return use;
}

// Gives NaN for a parameter that the effect lacks. NaN equals nothing, itself included, so a gain
// that was not found can match no expected one.
double ValueOf(const Effect& effect, std::string_view parameter)
{
    for (const EffectParameter& each : effect.parameters) {
        if (each.name == parameter)
            return each.value;
    }
    return std::nan("");
}

/// The same, as the project shows it. A pad's filter counts only where it comes first in its chain,
/// and a placeholder only when it is disabled.
void CollectHelperUse(const EffectChain& chain, HelperUse& use)
{
    for (std::size_t i = 0; i < chain.effects.size(); ++i) {
        const Effect& effect = *chain.effects[i];
        if (effect.name == "JS: Drum Rack Chain" && i == 0)
            use.padFilters.emplace_back(static_cast<int>(ValueOf(effect, "Input Note")),
                                        static_cast<int>(ValueOf(effect, "Output Note")));
        if (effect.name == "JS: Volume Utility")
            use.utilityGains.push_back(ValueOf(effect, "Coarse Gain (dB)"));
        if (effect.name == "JS: Blank Fx" && effect.bypassed)
            use.untranslated.push_back(effect.ShownName());
        // The inner chain counts its effects from 0 again, so a filter may come first there
        // however deep it lies.
        if (effect.contents)
            CollectHelperUse(*effect.contents, use);
    }
}

// The expected use serves only to drop foreign placeholder names. A device that got no
// placeholder, or one too many of an expected kind, still makes the lists differ.
HelperUse HelperUseInProject(const Project& project, const HelperUse& expected)
{
    HelperUse use;
    for (const auto& track : project.Tracks())
        CollectHelperUse(track->effects, use);
    // Plug-ins that are not installed have placeholders too, under their own names.
    std::erase_if(use.untranslated, [&](const std::string& name) {
        return std::ranges::find(expected.untranslated, name) == expected.untranslated.end();
    });
    // Rounded as the set's gains are compared.
    for (double& gain : use.utilityGains)
        gain = std::round(gain * 1000) / 1000;
    use.Sort();
    return use;
}

TEST_F(RealSets, GetTheirPadFiltersUtilitiesAndPlaceholdersWhetherTheHostRescansOrNot)
{
    struct Case {
        const char* version;
        bool isBrowserOpen;
    };
    constexpr Case kCases[] = {{"7.14/x64", true}, {"7.14/x64", false}, {"7.42/x64", false}};
    const std::vector<std::filesystem::path> files = ReferenceFiles("corpus/als", ".als");
    if (files.empty())
        GTEST_SKIP() << "no real sets on this machine";
    // Worked out once from the files, since every case below opens the same sets.
    std::vector<std::pair<std::filesystem::path, HelperUse>> sets;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream{file, std::ios::binary};
        const std::optional<std::string> xml = orvik::live::ReadSetText(stream);
        ASSERT_TRUE(xml);
        pugi::xml_document set;
        ASSERT_TRUE(set.load_string(xml->c_str()));
        // Sets of version 8 are read and parsed like the rest, but no use is expected of them and
        // they are not opened.
        if (!std::string_view{set.child("Ableton").attribute("MinorVersion").value()}.starts_with(
                "8.")) {
            HelperUse use = HelperUseInSet(set);
            // Both sides are rounded to thousandths, so that a gain worked out by a logarithm,
            // such as -6.0206, equals the project's at -6.021.
            for (double& gain : use.utilityGains)
                gain = std::round(gain * 1000) / 1000;
            sets.emplace_back(file, std::move(use));
        }
    }
    StartExtension();

    for (const Case& each : kCases) {
        // The files go first and the rescan follows, so that the host forgets scripts that an
        // earlier case left there. A rescan before the removal would still list them.
        std::filesystem::remove_all(host.resources.Path() / "Effects");
        RescanEffectScripts(host.resources.Path());
        host.version = each.version;
        // The command toggles the browser, so it is sent only where the present state differs from
        // the wanted one.
        if (each.isBrowserOpen != (windows().FxBrowser() != nullptr))
            reaper::Main_OnCommand(40271, 0);
        for (const auto& [file, expected] : sets) {
            SCOPED_TRACE(fmt::format("{} on {}, browser {}", file.filename().string(), each.version,
                                     each.isBrowserOpen ? "open" : "closed"));
            ASSERT_EQ(Open(file), OpenResult::Opened);
            const HelperUse use = HelperUseInProject(project(), expected);
            EXPECT_EQ(use.padFilters, expected.padFilters);
            EXPECT_EQ(use.utilityGains, expected.utilityGains);
            EXPECT_EQ(use.untranslated, expected.untranslated);
        }
    }
}

// Counts matches that do not overlap: "aa" occurs once in "aaa". The part must not be empty, since
// the search would then never move on.
int CountOf(std::string_view text, std::string_view part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(RealSets, ReportOnceWhatTheyLeaveOutTheMastersPlugInsToo)
{
    constexpr std::string_view kMissing = "The following external effects were in the project file";
    constexpr std::string_view kUnsupported = "Ableton plugins that are present";
    const std::vector<std::filesystem::path> sets = ReferenceFiles("corpus/als", ".als");
    if (sets.empty())
        GTEST_SKIP() << "no real sets on this machine";
    StartExtension();

    for (const std::filesystem::path& set : sets) {
        const std::string name = set.filename().string();
        SCOPED_TRACE(name);
        // The counts below are meant for one set, so the text of the set before it has to go.
        host.console.clear();
        Open(set);
        Tick();
        // At most once rather than exactly once, as a set that leaves nothing out has no such
        // message.
        EXPECT_LE(CountOf(host.console, kMissing), 1);
        EXPECT_LE(CountOf(host.console, kUnsupported), 1);
        EXPECT_EQ(CountOf(host.console, "Couldn't wait for the window."), 0);
        if (name != "live9-full-song.als")
            continue;
        // Only the text ahead of the other message is searched, so a name listed there does not
        // count here. Where that message is absent, find gives npos and the whole console is
        // taken.
        const std::string_view missing =
            std::string_view{host.console}.substr(0, host.console.find(kUnsupported));
        // The line breaks on both sides make only whole lines match, so a longer name that
        // contains one of these is not counted for it.
        for (const char* plugin : {"FF Pro-Q 2", "iZotope Ozone 7", "FF Pro-L"})
            EXPECT_EQ(CountOf(missing, fmt::format("\n{}\n", plugin)), 1) << plugin;
    }
}

} // namespace
} // namespace standin
