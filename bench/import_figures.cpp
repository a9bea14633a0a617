#include "api/function_lookup.h"
#include "base/paths.h"
#include "base/until_unload.h"
#include "bench/figures.h"
#include "bench/own_time.h"
#include "gui/outside_paths.h"
#include "live_import/import_budget.h"
#include "live_import/import_hook.h"
#include "live_import/import_state.h"
#include "live_import/live_set.h"
#include "live_import/set_file.h"
#include "model/audio/wav_sink.h"
#include "model/files.h"
#include "model/host.h"
#include "model/project_files.h"
#include "model/state_context.h"
#include "platform/reaper/functions.h"
#include "tests/live_import/costly_sets.h"
#include "tests/support/memory_meter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <optional>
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

/// What clips without a sample play, found beside a set in the resource folder: a second of
/// silence.
void WriteFallbackSample(const std::filesystem::path& folder)
{
    constexpr int kSampleRate = 44100;
    std::vector<double> silence(kSampleRate);
    double* channel = silence.data();
    WavSink{orvik::PathToUtf8(folder / "Empty.wav"), 1, kSampleRate}.WriteDoubles(
        &channel, kSampleRate, 1, 0, 1);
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
    /// Empty puts it in the host's resource folder, beside the sample that its clips fall back to.
    std::string path;
    bool isRefused = false;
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
                           const std::string& path, SetCosts& costs)
{
    if (!OpenProjectText(host, "<REAPER_PROJECT 0.1\n>\n", ""))
        state.SkipWithError("cannot open an empty project");
    const MemoryPeak peak;
    const OwnTime own{host};
    StateContext context;
    const int expected = set.isRefused ? orvik::live::kNotLoaded : orvik::live::kLoaded;
    if (orvik::live::LoadLiveSetText(Unpack(set.gzipped), path, context) != expected)
        state.SkipWithError(set.isRefused ? "the set was imported" : "the set was not imported");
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
    const std::string resourceSet = orvik::PathToUtf8(resources.Path() / "Set.als");
    WriteFallbackSample(resources.Path());
    std::vector<SetCosts> costs(sets.size());
    for (auto _ : state) {
        Clock::duration spent{};
        for (std::size_t set = 0; set < sets.size(); ++set) {
            spent += UnpackAndParse(sets[set], costs[set].floor);
            spent += ImportOnce(state, host, sets[set],
                                sets[set].path.empty() ? resourceSet : sets[set].path, costs[set]);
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

benchmark::internal::Benchmark* AddImport(const std::string& name,
                                          const std::vector<SetToImport>& sets)
{
    return benchmark::RegisterBenchmark(("Import/" + name).c_str(), ImportSideBySide, sets)
        ->UseManualTime();
}

/// The work of planning the set, as the import spends it, or nothing where it is refused.
std::optional<std::size_t> WorkOf(const std::string& text)
{
    orvik::live::ImportState state{text, "Set.als", {}};
    orvik::live::WorkBudget budget{orvik::live::kImportBudget};
    if (!orvik::live::PlanWithinBudget(state, budget))
        return std::nullopt;
    return orvik::live::kImportBudget - budget.Left();
}

/// The set of about the most that the budget admits, less a hundredth: so many things that
/// `build` makes, whose work grows about in proportion to their count.
std::string MostAdmitted(std::string (*build)(int count), const char* what)
{
    const std::size_t one = WorkOf(build(1)).value();
    const std::size_t each = WorkOf(build(2)).value() - one;
    const std::size_t within = orvik::live::kImportBudget / 100 * 99;
    int count = static_cast<int>((within - (one - each)) / each);
    // Where the first differs from the rest, as a ramp up from the slowest tempo does.
    while (!WorkOf(build(count)))
        count -= count / 50 + 1;
    std::fprintf(stderr, "The budget admits %d %s, of %zu units of work each.\n", count, what,
                 each);
    return build(count);
}

/// Each at the size that the import's promises are tried at, and each kind of work at the most
/// that the budget admits.
const CostlySet kCostlyShapes[] = {
    {"relative-16000", "10 clips, each a relative path 16,000 folders deep",
     [] { return DeepRelativePathsSet(10, 16'000); }},
    {"relative-2000", "7,000 clips, each a relative path 2,000 folders deep",
     [] { return DeepRelativePathsSet(7'000, 2'000); }},
    {"relative-longest", "one relative path of 32,767 characters", LongestRelativePathSet},
    {"absolute-8000", "one absolute path 8,000 folders deep",
     [] { return DeepAbsolutePathSet(8'000); }},
    {"straight-loops", "5,000 clips, 500,000 passes of a loop that keeps its slope",
     [] { return LoopedClipsSet(5'000, 500'000, false); }},
    {"bent-loops", "520 clips, 50,000 passes of a bent loop",
     [] { return LoopedClipsSet(520, 50'000, true); }, true},
    {"bent-loops-more", "600 clips, 50,000 passes of a bent loop",
     [] { return LoopedClipsSet(600, 50'000, true); }, true},
    {"ramps", "4,600 ramps of 1 to 960 bpm, 430 beats each", [] { return RampsSet(4'600, 430); },
     true},
    {"most-bent-loops", "the most clips of 50,000 passes of a bent loop admitted",
     [] {
         return MostAdmitted([](int count) { return LoopedClipsSet(count, 50'000, true); },
                             "clips of 50,000 passes of a bent loop");
     }},
    {"most-markers", "the most clips of 4,096 passes of a bent loop admitted",
     [] {
         return MostAdmitted([](int count) { return LoopedClipsSet(count, 4'096, true); },
                             "clips of 4,096 passes of a bent loop");
     }},
    {"most-audio-clips", "the most audio clips admitted",
     [] { return MostAdmitted(AudioClipsSet, "audio clips"); }},
    {"most-midi-clips", "the most MIDI clips admitted",
     [] { return MostAdmitted(MidiClipsSet, "MIDI clips"); }},
    {"most-ramps", "the most ramps of 1 to 960 bpm, 430 beats each, admitted",
     [] { return MostAdmitted([](int count) { return RampsSet(count, 430); }, "ramps"); }},
    {"most-short-ramps", "the most ramps of 100 to 120 bpm, 4 beats each, admitted",
     [] { return MostAdmitted(ShortRampsSet, "short ramps"); }},
    {"most-steps", "the most tempo steps admitted",
     [] { return MostAdmitted(StepsSet, "tempo steps"); }},
};

/// A set of the reference folder's, imported where it lies.
std::optional<SetToImport> ReadRealSet(const std::filesystem::path& reference, const char* name)
{
    const std::filesystem::path path = reference / "corpus" / "als" / name;
    std::ifstream file{path, std::ios::binary};
    if (!file)
        return std::nullopt;
    return SetToImport{name, std::string{std::istreambuf_iterator<char>{file}, {}}, path.string()};
}

} // namespace

void AddImportFigures()
{
    pugi::set_memory_management_functions(CountedAllocate, CountedFree);
    std::vector<SetToImport> madeUp;
    for (const int clips : {kClips, 2 * kClips})
        madeUp.push_back({std::to_string(clips), GzippedSet(clips), "Set.als"});
    AddImport(kMadeUpSets, madeUp)->MinTime(kImportSecondsPerRepetition);

    const std::filesystem::path reference = PathFromEnvironment("ORVIK_REFERENCE_DIR");
    if (reference.empty())
        return;
    const std::optional<SetToImport> realSet = ReadRealSet(reference, kRealSet);
    if (!realSet)
        return;
    AddImport(kRealSet, {*realSet})->MinTime(kImportSecondsPerRepetition);
    // Each beside the real set, in the same moods of the machine. An import of these lasts seconds
    // by design, so a repetition is one import of each.
    const auto addBesideRealSet = [&](const std::string& name, SetToImport costly) {
        AddImport(std::string{kCostlySets} + "/" + name, {*realSet, std::move(costly)})
            ->Iterations(1)
            ->Repetitions(kCostlyRepetitions);
    };
    for (const CostlySet& costly : CostlySets())
        addBesideRealSet(costly.name, {costly.name, Gzip(costly.build()), "", costly.isRefused});
    for (const char* name : kCostlyRealSets) {
        if (std::optional<SetToImport> costly = ReadRealSet(reference, name))
            addBesideRealSet(name, std::move(*costly));
    }
}

std::span<const CostlySet> CostlySets()
{
    return kCostlyShapes;
}

} // namespace standin
