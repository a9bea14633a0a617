#include "api/function_lookup.h"
#include "bench/figures.h"
#include "bench/own_time.h"
#include "gui/extension.h"
#include "gui/host_windows.h"
#include "gui/input.h"
#include "gui/library_activity.h"
#include "gui/message_loop.h"
#include "gui/outside_paths.h"
#include "model/files.h"
#include "model/host.h"
#include "model/project/builders.h"
#include "model/rules.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include <windows.h>

// The DLL in the stand-in host, on projects of that many tracks with ten items each.

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

class LoadedHost {
public:
    explicit LoadedHost(int tracks) { Fill(host.ActiveProject(), tracks); }

    /// Adds that many tracks of ten items each.
    static void Fill(Project& project, int tracks)
    {
        for (int track = 0; track < tracks; ++track) {
            Track& added = AddTrack(project, fmt::format("Track {}", track));
            for (int item = 0; item < 10; ++item)
                AddAudioItem(added, item * 3.0, 2.0);
        }
        project.Changed();
    }

    bool Load() { return extension.Load(MakePluginRecord(host)) == 1; }

    /// Loaded, and past its start-up.
    bool Start(benchmark::State& state)
    {
        if (!Load()) {
            state.SkipWithError("the DLL refused to load");
            return false;
        }
        Settle(10 * Host::kSettlingTicks);
        return true;
    }

    void Settle(int ticks = Host::kSettlingTicks)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            host.Tick();
            PumpMessages();
        }
    }

    [[nodiscard]] Item& FirstItem()
    {
        return *host.ActiveProject().Tracks().front()->items.front();
    }

    const TemporaryFolder resources;
    Host host{resources.Path()};
    HostWindows windows{host};
    Extension extension{PathFromEnvironment("ORVIK_DLL")};
};

benchmark::Counter PerIteration(std::uint64_t count)
{
    return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}

/// How long one host tick takes.
Clock::duration TimeTick(Host& host)
{
    const Clock::time_point start = Clock::now();
    host.Tick();
    return Clock::now() - start;
}

int Tracks(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

/// A project in a tab of its own, with that many tracks, and items selected one on each track in
/// turn before loading: the selection then settles into razor areas.
struct IdleProject {
    std::string name;
    int tracks = 0;
    int selected = 0;
    Project* project = nullptr;
    LeastIteration least{};
    std::uint64_t calls = 0;
    std::uint64_t allocations = 0;
    std::uint64_t reads = 0;
    int changes = 0;
    int ticks = 0;
};

/// Ticks in which nothing changes, in projects of two sizes, with and without a selection. Each
/// project is open in a tab, and in every iteration each is made active, left to settle, and
/// ticked, so that all meet the same moods of a busy machine: measured in repetitions of their
/// own, a tick of 30 microseconds came out 16 % longer at one size in one run of three. Each
/// project's counters end in a blank and its name: its tracks, then a slash and its selected items.
void IdleTicks(benchmark::State& state)
{
    IdleProject projects[] = {{"10", 10},
                              {"1000", 1000},
                              {"10/1", 10, 1},
                              {"1000/1", 1000, 1},
                              {"1000/1000", 1000, 1000}};
    LoadedHost loaded{0};
    ProjectTabs& tabs = loaded.host.Projects();
    for (IdleProject& idle : projects) {
        idle.project = &idle == projects ? &tabs.Active().project : &tabs.Add();
        LoadedHost::Fill(*idle.project, idle.tracks);
        const auto& tracks = idle.project->Tracks();
        for (std::size_t item = 0; item < static_cast<std::size_t>(idle.selected); ++item)
            tracks[item % tracks.size()]->items[item / tracks.size()]->Select();
    }
    tabs.Activate(*projects[0].project);
    if (!loaded.Start(state))
        return;

    constexpr int kTicksPerVisit = 20;
    const LibraryActivity activity{GetModuleHandleW(L"reaper_orvik.dll")};
    for (auto _ : state) {
        double spent = 0;
        for (IdleProject& idle : projects) {
            tabs.Activate(*idle.project);
            loaded.Settle(10 * Host::kSettlingTicks);
            const std::uint64_t allocations = LibraryActivity::Allocations();
            const std::uint64_t reads = LibraryActivity::FileReads();
            const std::uint64_t calls = loaded.host.calls.Count();
            const int changes = idle.project->StateChangeCount();
            for (int tick = 0; tick < kTicksPerVisit; ++tick) {
                const Clock::duration spentOnTick = TimeTick(loaded.host);
                idle.least.Add(spentOnTick);
                spent += std::chrono::duration<double>(spentOnTick).count();
            }
            idle.allocations += LibraryActivity::Allocations() - allocations;
            idle.reads += LibraryActivity::FileReads() - reads;
            idle.calls += loaded.host.calls.Count() - calls;
            idle.changes += idle.project->StateChangeCount() - changes;
            idle.ticks += kTicksPerVisit;
        }
        state.SetIterationTime(spent);
    }
    for (const IdleProject& idle : projects) {
        const std::string suffix = " " + idle.name;
        const auto perTick = [&](double count) { return count / std::max(idle.ticks, 1); };
        idle.least.Report(state, kLeastSeconds + suffix);
        state.counters["host calls" + suffix] = perTick(static_cast<double>(idle.calls));
        state.counters["allocations" + suffix] = perTick(static_cast<double>(idle.allocations));
        state.counters["file reads" + suffix] = perTick(static_cast<double>(idle.reads));
        state.counters["project changes" + suffix] = perTick(idle.changes);
    }
}

/// To and fro by a pixel over the first item, each move delivered to the arrange view and handled,
/// in projects of 10 and 1,000 tracks. Each is open in a tab, and in every iteration each is made
/// active and moved over in turn, so that both meet the same moods of a busy machine: measured in
/// repetitions of their own, a move of some 0.6 ms came out a quarter longer at one size than at
/// the other in two runs of three. Each project's counters end in a blank and its tracks.
void MouseMoveOverItem(benchmark::State& state)
{
    struct Side {
        int tracks;
        Project* project = nullptr;
        LeastIteration least{};
        std::uint64_t calls = 0;
        int moves = 0;
    };
    Side sides[] = {{10}, {1000}};
    LoadedHost loaded{0};
    ProjectTabs& tabs = loaded.host.Projects();
    for (Side& side : sides) {
        side.project = &side == sides ? &tabs.Active().project : &tabs.Add();
        LoadedHost::Fill(*side.project, side.tracks);
    }
    tabs.Activate(*sides[0].project);
    if (!loaded.Start(state))
        return;
    const Rect bounds = loaded.host.layout.BoundsOf(loaded.FirstItem());
    const Point points[] = {{bounds.x + bounds.width / 3, bounds.Center().y},
                            {bounds.x + bounds.width / 3 + 1, bounds.Center().y}};
    int move = 0;
    const auto moveOnce = [&] {
        MoveMouse(points[move++ % 2]);
        PumpMessages();
    };
    // The first few hundred moves after loading can take twice as long; they are left out, and so
    // are the first moves after a project is made active.
    constexpr int kMovesToWarm = 1000;
    constexpr int kMovesAfterActivating = 20;
    constexpr int kMovesPerVisit = 100;
    for (Side& side : sides) {
        tabs.Activate(*side.project);
        loaded.Settle();
        for (int warm = 0; warm < kMovesToWarm; ++warm)
            moveOnce();
    }
    for (auto _ : state) {
        double spent = 0;
        for (Side& side : sides) {
            tabs.Activate(*side.project);
            loaded.Settle();
            for (int warm = 0; warm < kMovesAfterActivating; ++warm)
                moveOnce();
            const std::uint64_t calls = loaded.host.calls.Count();
            for (int visit = 0; visit < kMovesPerVisit; ++visit) {
                const Clock::time_point start = Clock::now();
                moveOnce();
                const Clock::duration spentOnMove = Clock::now() - start;
                side.least.Add(spentOnMove);
                spent += std::chrono::duration<double>(spentOnMove).count();
            }
            side.calls += loaded.host.calls.Count() - calls;
            side.moves += kMovesPerVisit;
        }
        state.SetIterationTime(spent);
    }
    for (const Side& side : sides) {
        const std::string suffix = fmt::format(" {}", side.tracks);
        side.least.Report(state, kLeastSeconds + suffix);
        state.counters["host calls" + suffix] =
            static_cast<double>(side.calls) / std::max(side.moves, 1);
    }
}

/// The largest cache of this machine's processors, or a generous guess when it does not say.
std::size_t LargestCacheBytes()
{
    DWORD bytes = 0;
    GetLogicalProcessorInformation(nullptr, &bytes);
    std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> entries(
        bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
    std::size_t largest = 0;
    if (!entries.empty() && GetLogicalProcessorInformation(entries.data(), &bytes)) {
        for (const SYSTEM_LOGICAL_PROCESSOR_INFORMATION& entry : entries) {
            if (entry.Relationship == RelationCache)
                largest = std::max<std::size_t>(largest, entry.Cache.Size);
        }
    }
    return largest ? largest : std::size_t{64} << 20;
}

/// Reads through twice as much memory as the largest cache holds, so that what runs next finds
/// none of its data there.
void ClearCaches()
{
    static const std::vector<unsigned char> memory(2 * LargestCacheBytes(), 1);
    constexpr std::size_t kLine = 64;
    unsigned sum = 0;
    for (std::size_t at = 0; at < memory.size(); at += kLine)
        sum += memory[at];
    benchmark::DoNotOptimize(sum);
}

/// The median of the ratios of the times taken in the same iterations. The own time of a tick is
/// small beside the meter's cost, which is taken off it: on a busy machine the least of either size
/// moved by half from one repetition to the next, the median of the pairs by a tenth.
double MedianRatio(const std::vector<Clock::duration>& measured,
                   const std::vector<Clock::duration>& base)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(measured.size(), base.size()); ++i)
        ratios.push_back(std::chrono::duration<double>(measured[i]) / base[i]);
    if (ratios.empty())
        return 0;
    const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), middle, ratios.end());
    return *middle;
}

/// Moves the project's first item, as an edit would.
void MoveFirstItem(Project& project)
{
    Item& item = *project.Tracks().front()->items.front();
    item.position = item.position == 0.0 ? 0.5 : 0.0;
    project.Changed(Change::Geometry);
}

/// An item moved, and the tick that notices it, in a project of that many tracks and in one of
/// twice as many. The two are open side by side and measured in turn, so that both meet the same
/// moods of a busy machine: measured a second apart, the least ticks of the two sizes came from
/// different moods, and their ratio wandered from 1.7 to 2.6.
///
/// Most of such a tick is spent inside the stand-in, walking its model for the extension's calls,
/// and that is not what the real host would spend. So what is held to a goal is what the extension
/// controls: its host calls, its allocations and its own time, the tick less the time inside host
/// functions, of which the ratio of the two sizes is reported as the median of its iterations. The
/// own time is taken from a tick that starts with cold caches, as in the host, where the edit, its
/// undo point and the redraw come between two such ticks: kept warm, the smaller project stays in
/// this machine's second-level cache and the larger one does not. The whole tick is timed too, cold
/// and warm, without the meter's timing, which costs about as much as the extension's own work.
void TickAfterChange(benchmark::State& state)
{
    LoadedHost loaded{Tracks(state)};
    ProjectTabs& tabs = loaded.host.Projects();
    Project& smaller = tabs.Active().project;
    Project& larger = tabs.Add();
    LoadedHost::Fill(larger, 2 * Tracks(state));
    tabs.Activate(smaller);
    if (!loaded.Start(state))
        return;

    struct Side {
        Project& project;
        std::string suffix;
        LeastIteration warm{};
        LeastIteration cold{};
        /// In each iteration.
        std::vector<Clock::duration> own{};
        std::uint64_t calls = 0;
        std::uint64_t allocations = 0;
    };
    Side sides[] = {{smaller, ""}, {larger, kTwiceTheTracks}};
    const LibraryActivity activity{GetModuleHandleW(L"reaper_orvik.dll")};
    const auto change = [&](Project& project, bool coldCaches) {
        PumpMessages();
        loaded.Settle();
        MoveFirstItem(project);
        if (coldCaches)
            ClearCaches();
    };
    bool largerFirst = false;
    for (auto _ : state) {
        double spent = 0;
        // In turn, so that neither size always follows the other.
        largerFirst = !largerFirst;
        for (Side* side : {&sides[largerFirst], &sides[!largerFirst]}) {
            tabs.Activate(side->project);
            change(side->project, true);
            const Clock::duration cold = TimeTick(loaded.host);
            side->cold.Add(cold);

            change(side->project, true);
            {
                const std::uint64_t allocations = LibraryActivity::Allocations();
                const OwnTime own{loaded.host};
                loaded.host.Tick();
                side->own.push_back(own.Spent());
                side->calls += own.Calls();
                side->allocations += LibraryActivity::Allocations() - allocations;
            }

            // Right after a tick of the same project.
            change(side->project, false);
            const Clock::duration warm = TimeTick(loaded.host);
            side->warm.Add(warm);
            spent += std::chrono::duration<double>(cold + warm).count();
        }
        PumpMessages();
        state.SetIterationTime(spent);
    }
    for (const Side& side : sides) {
        side.warm.Report(state, kLeastSeconds + side.suffix);
        side.cold.Report(state, kLeastSeconds + (", cold" + side.suffix));
        state.counters["host calls" + side.suffix] = PerIteration(side.calls);
        state.counters["allocations" + side.suffix] = PerIteration(side.allocations);
    }
    state.counters[kOwnTimeRatio] = MedianRatio(sides[1].own, sides[0].own);
}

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

} // namespace

BENCHMARK(IdleTicks)->UseManualTime();
BENCHMARK(MouseMoveOverItem)->UseManualTime();
BENCHMARK(TickAfterChange)->Arg(500)->UseManualTime()->MinTime(kTickSecondsPerRepetition);
BENCHMARK(LoadAndFirstTick)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace standin
