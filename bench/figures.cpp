#include "api/function_lookup.h"
#include "base/until_unload.h"
#include "core/chunks/patcher.h"
#include "gui/extension.h"
#include "gui/host_windows.h"
#include "gui/input.h"
#include "gui/outside_paths.h"
#include "gui/wide.h"
#include "live_import/import_hook.h"
#include "live_import/live_set.h"
#include "live_import/set_file.h"
#include "model/files.h"
#include "model/host.h"
#include "model/project/builders.h"
#include "model/project_files.h"
#include "model/rules.h"
#include "model/state_context.h"
#include "platform/reaper/functions.h"
#include "tests/live_import/set_texts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

// The figures that Orvik promises, each the ratio of two measurements taken in the same run, or a
// time that is only reported. The least time of the repetitions counts, as the machine may be busy.

namespace {

using namespace standin;
using Clock = std::chrono::steady_clock;

// --- Import: unpacking and parsing a set is the least that any import must pay. ---

/// Clips of sixteen notes each, and as many tempo points.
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

void ImportFloor(benchmark::State& state)
{
    const std::string set = GzippedSet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const orvik::live::LiveSet parsed{Unpack(set)};
        benchmark::DoNotOptimize(parsed.IsWellFormed());
    }
}

/// Without the time spent inside the host's functions, which is not ours to make shorter.
void Import(benchmark::State& state)
{
    const std::string set = GzippedSet(static_cast<int>(state.range(0)));
    const TemporaryFolder resources;
    Host host{resources.Path()};
    reaper::LoadHostFunctions(LookUpFunction);
    const std::string path = (resources.Path() / "Set.als").string();
    host.calls.MeasureTime(true);
    for (auto _ : state) {
        if (!OpenProjectText(host, "<REAPER_PROJECT 0.1\n>\n", ""))
            state.SkipWithError("cannot open an empty project");
        const Clock::time_point start = Clock::now();
        const Clock::duration inHost = host.calls.TimeInsideHost();
        StateContext context;
        if (orvik::live::LoadLiveSetText(Unpack(set), path, context) != orvik::live::kLoaded)
            state.SkipWithError("the set was not imported");
        orvik::live::RunDeferredImportSteps();
        const Clock::duration spent = Clock::now() - start - (host.calls.TimeInsideHost() - inHost);
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    orvik::DropInstalledObjects();
}

constexpr int kClips = 200;
BENCHMARK(ImportFloor)->Arg(kClips)->Arg(2 * kClips);
BENCHMARK(Import)->Arg(kClips)->Arg(2 * kClips)->UseManualTime();

// --- Chunks: a patch walks the text once and writes it once. ---

std::string LargeChunk()
{
    std::string chunk = "<TRACK\nNAME Bass\nVOLPAN 1 0 -1 -1 1\n<VOLENV2\nACT 1 -1\n";
    while (chunk.size() < 10'000'000)
        chunk += "PT 12.125 0.5 0 0 1 0 0.25\n";
    return chunk + ">\n>\n";
}

void CopyChunk(benchmark::State& state)
{
    const std::string chunk = LargeChunk();
    for (auto _ : state) {
        std::string copy = chunk;
        benchmark::DoNotOptimize(copy.data());
    }
}

void PatchChunkLine(benchmark::State& state)
{
    std::string chunk = LargeChunk();
    for (auto _ : state) {
        orvik::ChunkParserPatcher patcher{chunk};
        patcher.SetToken({.depth = 1, .parent = "TRACK", .keyword = "NAME"}, 1, "Drums");
        patcher.Commit();
    }
}

BENCHMARK(CopyChunk)->Unit(benchmark::kMillisecond);
BENCHMARK(PatchChunkLine)->Unit(benchmark::kMillisecond);

// --- The DLL in the stand-in host. ---

/// A host with the DLL loaded and its start-up run, on a project of that many tracks with ten
/// items each.
class LoadedHost {
public:
    explicit LoadedHost(int tracks)
    {
        for (int track = 0; track < tracks; ++track) {
            Track& added = AddTrack(host.ActiveProject(), fmt::format("Track {}", track));
            for (int item = 0; item < 10; ++item)
                AddAudioItem(added, item * 3.0, 2.0);
        }
        host.ActiveProject().Changed();
    }

    bool Load() { return extension.Load(MakePluginRecord(host)) == 1; }

    const TemporaryFolder resources;
    Host host{resources.Path()};
    HostWindows windows{host};
    Extension extension{PathFromEnvironment("ORVIK_DLL")};
};

void IdleTick(benchmark::State& state)
{
    LoadedHost loaded{static_cast<int>(state.range(0))};
    if (!loaded.Load())
        state.SkipWithError("the DLL refused to load");
    for (int tick = 0; tick < 10 * Host::kSettlingTicks; ++tick)
        loaded.host.Tick();
    const std::uint64_t callsBefore = loaded.host.calls.Count();
    for (auto _ : state)
        loaded.host.Tick();
    state.counters["host calls"] =
        benchmark::Counter(static_cast<double>(loaded.host.calls.Count() - callsBefore),
                           benchmark::Counter::kAvgIterations);
}

BENCHMARK(IdleTick)->Arg(10)->Arg(1000);

void LoadAndFirstTick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            LoadedHost loaded{10};
            state.ResumeTiming();
            const bool loads = loaded.Load();
            loaded.host.Tick();
            state.PauseTiming();
            if (!loads)
                state.SkipWithError("the DLL refused to load");
        }
        state.ResumeTiming();
    }
}

BENCHMARK(LoadAndFirstTick)->Unit(benchmark::kMillisecond)->Iterations(5);

// --- The table. ---

/// Keeps the least time of each benchmark's repetitions, and prints nothing itself.
class LeastTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [found, isNew] = least_.try_emplace(name, seconds);
            if (!isNew)
                found->second = std::min(found->second, seconds);
            for (const auto& [counter, value] : run.counters)
                counters_[name + " " + counter] = value;
        }
    }

    /// A benchmark's time, or one of its counters after a blank.
    std::optional<double> Value(const std::string& name) const
    {
        for (const auto* values : {&least_, &counters_}) {
            if (const auto found = values->find(name); found != values->end())
                return found->second;
        }
        return std::nullopt;
    }

private:
    std::map<std::string, double> least_;
    std::map<std::string, double> counters_;
};

struct Figure {
    const char* what;
    std::string measured;
    /// Nothing for a time that is only reported, in milliseconds.
    std::string base;
    double goal = 0;
};

int PrintFigures(const LeastTimes& times, bool check)
{
    const std::string clips = std::to_string(kClips);
    const std::string twice = std::to_string(2 * kClips);
    const Figure figures[] = {
        {"import, own time / inflating and parsing in place", "Import/" + clips + "/manual_time",
         "ImportFloor/" + clips, 1.3},
        {"import with twice the clips, notes, tempo points", "Import/" + twice + "/manual_time",
         "Import/" + clips + "/manual_time", 2.2},
        {"idle tick, 1,000 tracks and 10,000 items / 10 tracks", "IdleTick/1000", "IdleTick/10",
         1.1},
        {"idle tick, host calls, 1,000 tracks / 10 tracks", "IdleTick/1000 host calls",
         "IdleTick/10 host calls", 1},
        {"one-line patch of a 10 MB chunk / copying it", "PatchChunkLine", "CopyChunk", 10},
        {"load and first start-up tick, in milliseconds", "LoadAndFirstTick/iterations:5", ""},
    };
    int missed = 0;
    std::printf("%-56s %10s %8s\n", "figure", "measured", "goal");
    for (const Figure& figure : figures) {
        const std::optional<double> measured = times.Value(figure.measured);
        const std::optional<double> base =
            figure.base.empty() ? std::optional{1e-3} : times.Value(figure.base);
        if (!measured || !base) {
            std::printf("%-56s %10s %8s\n", figure.what, "failed", "");
            ++missed;
            continue;
        }
        const double value = *measured / *base;
        if (figure.goal == 0) {
            std::printf("%-56s %10.1f %8s\n", figure.what, value, "reported");
            continue;
        }
        const bool holds = value <= figure.goal;
        missed += !holds;
        std::printf("%-56s %10.2f %8s%s\n", figure.what, value,
                    fmt::format("{:g}", figure.goal).c_str(), holds ? "" : "  missed");
    }
    return check && missed ? 1 : 0;
}

} // namespace

int wmain(int count, wchar_t** wideArguments)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(ToUtf8(wideArguments[i]));
    bool check = false;
    std::erase_if(arguments, [&](const std::string& argument) {
        return argument == "--check" && (check = true);
    });
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    int argumentCount = static_cast<int>(pointers.size());

    EnterPrivateDesktop();
    benchmark::Initialize(&argumentCount, pointers.data());
    LeastTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    int status = PrintFigures(times, check);
    for (const std::string& rule : TakeBrokenRules()) {
        std::fprintf(stderr, "Broken rule: %s\n", rule.c_str());
        status = 1;
    }
    return status;
}
