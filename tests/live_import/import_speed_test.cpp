/*
 * Runs the importer and a bare read-and-parse of the same file through one measuring routine,
 * which returns time and peak memory for each. The first test takes real sets and limits the
 * import's memory to a multiple of that floor. The second generates sets of one size and of twice
 * that size, and limits how far memory may grow between them. Every measured run starts from a
 * newly opened empty project.
 */
#include "live_import/import_hook.h"
#include "live_import/live_set.h"
#include "live_import/set_file.h"
#include "model/state_context.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/host_test.h"
#include "tests/support/memory_meter.h"
#include "tests/support/paths.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

// The import's cost beside the least that any import must pay: unpacking a set into one buffer and
// parsing it there. Time that the host spends on the import's calls is left out; its memory is not.

namespace standin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Cost {
    double seconds = 0;
    double megabytes = 0;
};

class ImportSpeed : public HostTest {
protected:
    // The parser's tree is allocated through pugixml's own function pointers, so its memory passes
    // through the counting pair only once these are set. They apply to the whole process and must
    // be in place before a document allocates, as pugixml frees a block with whichever function is
    // set at that time.
    ImportSpeed() { pugi::set_memory_management_functions(CountedAllocate, CountedFree); }

    /// The least of a few runs, for a machine that is busy with other work.
    void Measure(const std::function<void()>& run, Cost& least)
    {
        // Starts above any real cost, so that the first run replaces both values.
        least = {1e9, 1e9};
        for (int i = 0; i < 3; ++i) {
            // A new project keeps one run's tracks from adding to the next. It is opened before
            // the meter and the clock start, so opening it is not part of the cost.
            ASSERT_TRUE(OpenProjectText(host, "<REAPER_PROJECT 0.1\n>\n", ""));
            host.calls.MeasureTime(true);
            const Clock::duration hostBefore = host.calls.TimeInsideHost();
            const MemoryPeak peak;
            const Clock::time_point start = Clock::now();
            run();
            // The host's time is a running total, so only its growth during the run is taken off:
            // 0.50 s elapsed while the total goes from 0.20 to 0.35 s leaves 0.35 s.
            const Clock::duration spent =
                Clock::now() - start - (host.calls.TimeInsideHost() - hostBefore);
            // The two minima are independent and may come from different runs.
            least.seconds = std::min(least.seconds, std::chrono::duration<double>(spent).count());
            least.megabytes = std::min(least.megabytes, peak.Bytes() / 1e6);
            host.calls.MeasureTime(false);
        }
    }

    static std::string Read(const fs::path& file)
    {
        std::ifstream stream{file, std::ios::binary};
        return orvik::live::ReadSetText(stream).value();
    }

    Cost Floor(const fs::path& file)
    {
        Cost cost;
        Measure(
            [&] {
                // Reading happens inside the measured call, here and in Import, so both sides pay
                // for unpacking.
                const orvik::live::LiveSet set{Read(file)};
                ASSERT_TRUE(set.IsWellFormed());
            },
            cost);
        return cost;
    }

    Cost Import(const fs::path& file)
    {
        Cost cost;
        Measure(
            [&] {
                StateContext context;
                ASSERT_EQ(orvik::live::LoadLiveSetText(Read(file), file.string(), context),
                          orvik::live::kLoaded);
                // Part of the import's work is put off until after the load returns. Running it
                // here counts it too.
                orvik::live::RunDeferredImportSteps();
            },
            cost);
        return cost;
    }

    fs::path WriteSet(std::string_view name, const std::string& text)
    {
        return WriteResourceFile(name, Gzip(text));
    }
};

void Report(std::string_view what, const Cost& cost, const Cost& floor)
{
    std::fprintf(stderr, "%-34s %8.3f s %9.1f MB   %5.2f x time %5.2f x memory\n",
                 std::string{what}.c_str(), cost.seconds, cost.megabytes,
                 cost.seconds / floor.seconds, cost.megabytes / floor.megabytes);
}

// Memory is counted exactly and is held to its bound here. Times are only reported, since a
// machine busy with other work moves them; scripts/bench holds them to theirs.
TEST_F(ImportSpeed, RealSetsCostLittleMoreThanReadingThem)
{
    // A bound of 1.2 lets an import use 60 MB where the floor is 50 MB. A bound of 0 means that
    // the set is only reported.
    const struct {
        const char* name;
        double memoryBound;
    } sets[] = {
        {"live12-huge.als", 1.2}, {"live9-full-song.als", 1.2}, {"live10-tempo-100k.als", 0}};
    for (const auto& [name, memoryBound] : sets) {
        const fs::path file = ReferencePath(fmt::format("corpus/als/{}", name));
        if (!fs::exists(file))
            GTEST_SKIP() << "no real sets on this machine";
        const Cost floor = Floor(file);
        const Cost import = Import(file);
        Report(fmt::format("{} floor", name), floor, floor);
        Report(fmt::format("{} import", name), import, floor);
        if (memoryBound > 0) {
            EXPECT_LE(import.megabytes, memoryBound * floor.megabytes) << name;
        }
    }
}

std::string ClipsSet(int clips)
{
    std::string audio;
    std::string midi;
    for (int i = 0; i < clips; ++i) {
        // Clips lie end to end, four beats each: clip 2 spans beats 8 to 12 in both lanes. Its 16
        // notes start a quarter beat apart, from 0 to 3.75, so 4000 clips carry 64,000 notes.
        audio += AudioClipText(i * 4, i * 4 + 4);
        std::string notes;
        for (int note = 0; note < 16; ++note)
            notes += NoteText(note * 0.25);
        midi += MidiClipText(i * 4, i * 4 + 4, LoopText(0, 4, false), KeyTrackText(60, notes));
    }
    return LiveSetText(12, TrackText("MidiTrack", 1, "Track", -1, SequencerText(audio, midi)),
                       SteadyTempo(120));
}

std::string TempoSet(int points)
{
    // This event counts as the first point, so the loop starts at 1. Values then cycle from 100 to
    // 149, which makes neighbouring points differ.
    std::string events = R"(<FloatEvent Time="-63072000" Value="120"/>)";
    for (int i = 1; i < points; ++i)
        events += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", i, 100 + i % 50);
    return LiveSetText(12, "", MainTrackText(events, kFourFour));
}

std::string WarpSet(int markers)
{
    std::string warps;
    for (int i = 0; i < markers; ++i)
        warps += fmt::format(R"(<WarpMarker BeatTime="{}" SecTime="{}"/>)", i, i * 0.49);
    const std::string clip =
        AudioClipText(0, markers, "", "<WarpMarkers>" + warps + "</WarpMarkers>");
    return LiveSetText(12, TrackText("AudioTrack", 1, "Track", -1, SequencerText(clip, "")),
                       SteadyTempo(120));
}

TEST_F(ImportSpeed, TwiceTheContentsCostTwiceAsMuch)
{
    struct Kind {
        const char* name;
        std::string (*makeSet)(int);
        int count;
    };
    const Kind kinds[] = {
        {"clips with notes", ClipsSet, 4000},
        {"warp markers", WarpSet, 50'000},
        {"tempo points", TempoSet, 50'000},
    };
    for (const auto& [kind, makeSet, count] : kinds) {
        const Cost once = Import(WriteSet("Once.als", makeSet(count)));
        const Cost twice = Import(WriteSet("Twice.als", makeSet(2 * count)));
        Report(fmt::format("{} x 1", kind), once, once);
        Report(fmt::format("{} x 2", kind), twice, once);
        // Linear growth would give 2.0, and the rest is allowance. Quadratic growth would come
        // near 4 and fail.
        EXPECT_LE(twice.megabytes, 2.2 * once.megabytes) << kind;
    }
}

} // namespace
} // namespace standin
