#include "live_import/set_file.h"
#include "tests/live_import/live_set_test.h"
#include "tests/support/paths.h"

#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace standin {
namespace {

using RealSetDevices = LiveSetTest;
using SetOpening = LiveSetTest;

// The kinds whose branches are entered. A rack kind missing here would count as one device without
// its contents, and the two counts would part.
constexpr std::string_view kRacks[] = {"DrumGroupDevice", "InstrumentGroupDevice",
                                       "AudioEffectGroupDevice"};
constexpr std::string_view kTracks[] = {"AudioTrack", "MidiTrack", "GroupTrack", "ReturnTrack"};

/// The devices of a list, with those inside its racks, counted by the set itself.
int CountDevices(pugi::xml_node devices)
{
    int count = 0;
    for (const pugi::xml_node device : devices.children()) {
        // Counted before the check for racks, so a rack with two chains of one device each gives
        // 3.
        ++count;
        if (std::ranges::find(kRacks, std::string_view{device.name()}) == std::end(kRacks))
            continue;
        for (const pugi::xml_node branch : device.child("Branches").children()) {
            for (const pugi::xml_node inner : branch.child("DeviceChain").children())
                count += CountDevices(inner.child("Devices"));
        }
    }
    return count;
}

int CountSetDevices(const pugi::xml_document& set)
{
    int count = 0;
    for (const pugi::xml_node track :
         set.child("Ableton").child("LiveSet").child("Tracks").children()) {
        if (std::ranges::find(kTracks, std::string_view{track.name()}) != std::end(kTracks))
            count += CountDevices(track.child("DeviceChain").child("DeviceChain").child("Devices"));
    }
    return count;
}

/// The effects that stand for a device: all but the frame of each rack's chains.
int CountStandIns(const EffectChain& chain)
{
    int count = 0;
    for (const auto& effect : chain.effects) {
        // A frame is known by its name or by a "parallel" setting.
        const bool isFrame = effect->name == "JS: Volume/Pan Smoother" ||
                             effect->name == "JS: Drum Rack Chain" ||
                             effect->settings.contains("parallel");
        count += isFrame ? 0 : 1;
        if (effect->contents)
            count += CountStandIns(*effect->contents);
    }
    return count;
}

// Opening a set replaces the project, so no set is imported into what another left, such as a long
// tempo map that each of its markers would have to be placed before.
TEST_F(SetOpening, StartsFromAnEmptyProject)
{
    AddTrack(project(), "Left over");
    // The index of -1 adds a marker, at 4 seconds and with 90 bpm; the -1 for measure and beat
    // leaves its place to the time.
    reaper::SetTempoTimeSigMarker(nullptr, -1, 4, -1, -1, 90, 0, 0, false);

    ImportDevices("");
    // The one track is the import's own, so the track and the tempo marker from above are gone.
    EXPECT_EQ(project().Tracks().size(), 1);
    EXPECT_EQ(project().tempo.MarkerCount(), 0);
}

TEST_F(RealSetDevices, TranslateLoadOrReportEveryDevice)
{
    const auto files = ReferenceFiles("corpus/als", ".als");
    if (files.empty())
        GTEST_SKIP() << "There are no real sets on this machine";
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Binary, because text mode on Windows would alter line ends and stop at a 0x1A byte.
        std::ifstream stream{file, std::ios::binary};
        const std::optional<std::string> xml = orvik::live::ReadSetText(stream);
        ASSERT_TRUE(xml);
        pugi::xml_document set;
        ASSERT_TRUE(set.load_string(xml->c_str()));
        const std::string_view version = set.child("Ableton").attribute("MinorVersion").value();
        if (version.starts_with("8."))
            continue;

        Import(*xml);
        int standIns = 0;
        for (const auto& track : project().Tracks())
            standIns += CountStandIns(track->effects);
        // Compared for each set by itself, so that a surplus in one cannot hide a gap in another.
        EXPECT_EQ(standIns, CountSetDevices(set));
        EXPECT_EQ(Pending().log.find("Could not find parameter"), std::string::npos);
        EXPECT_EQ(Pending().log.find("param not found"), std::string::npos);
        EXPECT_EQ(Pending().log.find("Could not load Rea"), std::string::npos);
        EXPECT_EQ(Pending().log.find("Could not load '"), std::string::npos);
    }
}

} // namespace
} // namespace standin
