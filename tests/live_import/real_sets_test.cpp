#include "model/files.h"
#include "tests/support/dll_test.h"
#include "tests/support/paths.h"

#include <fmt/format.h>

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
    std::string tempo;

    bool operator==(const Yield&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Yield& yield)
{
    return out << fmt::format("{} tracks ({} nested), {} audio and {} MIDI items, {} notes, {} "
                              "markers, tempo {}",
                              yield.tracks, yield.nestedTracks, yield.audioItems, yield.midiItems,
                              yield.notes, yield.markers, yield.tempo);
}

std::map<std::string, Yield> ReadExpectedYields(const std::filesystem::path& table)
{
    std::map<std::string, Yield> yields;
    std::istringstream lines{ReadWholeFile(table).value_or("")};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields{line};
        std::string file;
        int version = 0;
        Yield yield;
        fields >> file >> version >> yield.tracks >> yield.nestedTracks >> yield.audioItems >>
            yield.midiItems >> yield.notes >> yield.markers >> yield.tempo;
        yield.tempo = yield.tempo == "0" ? "-" : fmt::format("{:.3f}", std::stod(yield.tempo));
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
        const MidiSequence* midi = item->ActiveTake() ? item->ActiveTake()->Midi() : nullptr;
        ++(midi ? yield.midiItems : yield.audioItems);
        yield.notes += midi ? static_cast<int>(midi->notes.size()) : 0;
    }
    for (const Marker& marker : project.markers)
        yield.markers += !marker.isRegion;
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
        ASSERT_TRUE(expected.contains(name));
        EXPECT_EQ(Open(set), OpenResult::Opened);
        Tick();
        EXPECT_EQ(YieldOf(project()), expected.at(name));
    }
}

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
        host.console.clear();
        Open(set);
        Tick();
        EXPECT_LE(CountOf(host.console, kMissing), 1);
        EXPECT_LE(CountOf(host.console, kUnsupported), 1);
        EXPECT_EQ(CountOf(host.console, "Couldn't wait for the window."), 0);
        if (name != "live9-full-song.als")
            continue;
        const std::string_view missing =
            std::string_view{host.console}.substr(0, host.console.find(kUnsupported));
        for (const char* plugin : {"FF Pro-Q 2", "iZotope Ozone 7", "FF Pro-L"})
            EXPECT_EQ(CountOf(missing, fmt::format("\n{}\n", plugin)), 1) << plugin;
    }
}

} // namespace
} // namespace standin
