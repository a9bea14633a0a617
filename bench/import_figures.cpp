#include "api/function_lookup.h"
#include "base/until_unload.h"
#include "bench/figures.h"
#include "bench/own_time.h"
#include "gui/outside_paths.h"
#include "live_import/import_hook.h"
#include "live_import/live_set.h"
#include "live_import/set_file.h"
#include "model/files.h"
#include "model/host.h"
#include "model/project_files.h"
#include "model/state_context.h"
#include "platform/reaper/functions.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/memory_meter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// Unpacking and parsing a set is the least that any import must pay. An import is measured without
// the time spent inside the host's functions, which is not ours to make shorter; the host's memory
// is counted, as the project that the import makes is in it.

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

/// Clips of sixteen notes each, and as many tempo points: a set of little else than notes.
std::string GzippedSet(int clips)
{
    std::string midi;
    std::string tempo = R"(<FloatEvent Time="-63072000" Value="120"/>)";
    for (int i = 0; i < clips; ++i) {
        std::string notes;
        for (int note = 0; note < 16; ++note)
            notes += NoteText(note * 0.25);
        midi += MidiClipText(i * 4, i * 4 + 4, LoopText(0, 4, false), KeyTrackText(60, notes));
        tempo += fmt::format(R"(<FloatEvent Time="{}" Value="{}"/>)", i * 4 + 1, 100 + i % 50);
    }
    return Gzip(LiveSetText(12, TrackText("MidiTrack", 1, "Track", -1, SequencerText("", midi)),
                            MainTrackText(tempo, kFourFour)));
}

std::string Unpack(const std::string& gzipped)
{
    std::istringstream stream{gzipped};
    return orvik::live::ReadSetText(stream).value();
}

/// The least time and the least peak of memory over the iterations.
class LeastCost {
public:
    void Add(Clock::duration spent, std::int64_t peakBytes)
    {
        time_.Add(spent);
        bytes_ = std::min(bytes_, peakBytes);
    }

    void Report(benchmark::State& state, const std::string& suffix) const
    {
        time_.Report(state, kLeastSeconds + suffix);
        state.counters[kPeakBytes + suffix] = static_cast<double>(bytes_);
    }

private:
    LeastIteration time_;
    std::int64_t bytes_ = std::numeric_limits<std::int64_t>::max();
};

struct SetToImport {
    std::string name;
    std::string gzipped;
    std::string path;
};

/// What one set cost over the iterations.
struct SetCosts {
    LeastCost floor;
    LeastCost import;
    std::uint64_t calls = 0;
};

/// Unpacking and parsing alone.
Clock::duration UnpackAndParse(const SetToImport& set, LeastCost& cost)
{
    const MemoryPeak peak;
    const Clock::time_point start = Clock::now();
    const orvik::live::LiveSet parsed{Unpack(set.gzipped)};
    benchmark::DoNotOptimize(parsed.IsWellFormed());
    const Clock::duration spent = Clock::now() - start;
    cost.Add(spent, peak.Bytes());
    return spent;
}

/// The import into an empty project, without the time spent inside the host.
Clock::duration ImportOnce(benchmark::State& state, Host& host, const SetToImport& set,
                           SetCosts& costs)
{
    if (!OpenProjectText(host, "<REAPER_PROJECT 0.1\n>\n", ""))
        state.SkipWithError("cannot open an empty project");
    const MemoryPeak peak;
    const OwnTime own{host};
    StateContext context;
    if (orvik::live::LoadLiveSetText(Unpack(set.gzipped), set.path, context) !=
        orvik::live::kLoaded)
        state.SkipWithError("the set was not imported");
    orvik::live::RunDeferredImportSteps();
    const Clock::duration spent = own.Spent();
    const std::uint64_t callsOfImport = own.Calls();
    costs.calls += callsOfImport;
    costs.import.Add(spent, peak.Bytes());
    return spent;
}

/// Each set unpacked and parsed, then imported, in turn in every iteration, so that the figures
/// that compare them meet the same moods of a busy machine: measured in repetitions of their own,
/// an import and its floor came from different moods, and their ratio wandered from 0.9 to 1.4.
/// Each set's counters end in a blank and its name.
void ImportSideBySide(benchmark::State& state, const std::vector<SetToImport>& sets)
{
    const TemporaryFolder resources;
    Host host{resources.Path()};
    reaper::LoadHostFunctions(LookUpFunction);
    std::vector<SetCosts> costs(sets.size());
    for (auto _ : state) {
        Clock::duration spent{};
        for (std::size_t set = 0; set < sets.size(); ++set) {
            spent += UnpackAndParse(sets[set], costs[set].floor);
            spent += ImportOnce(state, host, sets[set], costs[set]);
        }
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    state.counters["seconds unseen per host call"] =
        std::chrono::duration<double>(OwnTime::UnseenTimePerHostCall(host)).count();
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const std::string suffix = " " + sets[set].name;
        costs[set].floor.Report(state, kFloorSuffix + suffix);
        costs[set].import.Report(state, suffix);
        state.counters["host calls" + suffix] = benchmark::Counter(
            static_cast<double>(costs[set].calls), benchmark::Counter::kAvgIterations);
    }
    orvik::DropInstalledObjects();
}

void AddImport(const std::string& name, const std::vector<SetToImport>& sets)
{
    benchmark::RegisterBenchmark(("Import/" + name).c_str(), ImportSideBySide, sets)
        ->UseManualTime()
        ->MinTime(kImportSecondsPerRepetition);
}

} // namespace

void AddImportFigures()
{
    pugi::set_memory_management_functions(CountedAllocate, CountedFree);
    std::vector<SetToImport> madeUp;
    for (const int clips : {kClips, 2 * kClips})
        madeUp.push_back({std::to_string(clips), GzippedSet(clips), "Set.als"});
    AddImport(kMadeUpSets, madeUp);

    const std::filesystem::path reference = PathFromEnvironment("ORVIK_REFERENCE_DIR");
    const std::filesystem::path real = reference / "corpus" / "als" / kRealSet;
    if (std::ifstream file{real, std::ios::binary}; !reference.empty() && file)
        AddImport(kRealSet, {{kRealSet, std::string{std::istreambuf_iterator<char>{file}, {}},
                              real.string()}});
}

} // namespace standin
