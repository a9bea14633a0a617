#include "api/function_lookup.h"
#include "bench/figures.h"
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

#include <chrono>
#include <functional>

// The DLL in the stand-in host, on projects of that many tracks with ten items each.

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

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

    /// Loaded, and past its start-up.
    bool Start(benchmark::State& state)
    {
        if (!Load()) {
            state.SkipWithError("the DLL refused to load");
            return false;
        }
        for (int tick = 0; tick < 10 * Host::kSettlingTicks; ++tick) {
            host.Tick();
            PumpMessages();
        }
        return true;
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

/// Times one iteration of a benchmark that uses manual time.
void Time(benchmark::State& state, LeastIteration& least, const std::function<void()>& step)
{
    const Clock::time_point start = Clock::now();
    step();
    const Clock::duration spent = Clock::now() - start;
    least.Add(spent);
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
}

int Tracks(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

/// Ticks of a project in which nothing changes, once the DLL has settled.
void MeasureIdleTicks(benchmark::State& state, LoadedHost& loaded)
{
    const LibraryActivity activity{GetModuleHandleW(L"reaper_orvik.dll")};
    const std::uint64_t allocationsBefore = LibraryActivity::Allocations();
    const std::uint64_t readsBefore = LibraryActivity::FileReads();
    const std::uint64_t callsBefore = loaded.host.calls.Count();
    const int changesBefore = loaded.host.ActiveProject().StateChangeCount();
    LeastIteration least;
    for (auto _ : state)
        Time(state, least, [&] { loaded.host.Tick(); });
    least.Report(state);
    state.counters["host calls"] = PerIteration(loaded.host.calls.Count() - callsBefore);
    state.counters["allocations"] =
        PerIteration(LibraryActivity::Allocations() - allocationsBefore);
    state.counters["file reads"] = PerIteration(LibraryActivity::FileReads() - readsBefore);
    state.counters["project changes"] =
        PerIteration(loaded.host.ActiveProject().StateChangeCount() - changesBefore);
}

void IdleTick(benchmark::State& state)
{
    LoadedHost loaded{Tracks(state)};
    if (loaded.Start(state))
        MeasureIdleTicks(state, loaded);
}

/// With that many items selected, one on each track in turn, before loading: the selection then
/// settles into razor areas.
void IdleTickWithSelection(benchmark::State& state)
{
    LoadedHost loaded{Tracks(state)};
    const auto& tracks = loaded.host.ActiveProject().Tracks();
    for (std::size_t item = 0; item < static_cast<std::size_t>(state.range(1)); ++item)
        tracks[item % tracks.size()]->items[item / tracks.size()]->Select();
    if (loaded.Start(state))
        MeasureIdleTicks(state, loaded);
}

/// To and fro by a pixel over the first item, each move delivered to the arrange view and handled.
void MouseMoveOverItem(benchmark::State& state)
{
    LoadedHost loaded{Tracks(state)};
    if (!loaded.Start(state))
        return;
    const Rect bounds = loaded.host.layout.BoundsOf(loaded.FirstItem());
    const Point points[] = {{bounds.x + bounds.width / 3, bounds.Center().y},
                            {bounds.x + bounds.width / 3 + 1, bounds.Center().y}};
    int move = 0;
    // The first few hundred moves after loading can take twice as long; they are left out.
    for (; move < 1000; ++move) {
        MoveMouse(points[move % 2]);
        PumpMessages();
    }
    const std::uint64_t callsBefore = loaded.host.calls.Count();
    LeastIteration least;
    for (auto _ : state) {
        Time(state, least, [&] {
            MoveMouse(points[move++ % 2]);
            PumpMessages();
        });
    }
    least.Report(state);
    state.counters["host calls"] = PerIteration(loaded.host.calls.Count() - callsBefore);
}

/// An item moved, as an edit would, and the tick that notices it.
void TickAfterChange(benchmark::State& state)
{
    LoadedHost loaded{Tracks(state)};
    if (!loaded.Start(state))
        return;
    Item& item = loaded.FirstItem();
    const std::uint64_t callsBefore = loaded.host.calls.Count();
    LeastIteration least;
    for (auto _ : state) {
        item.position = item.position == 0.0 ? 0.5 : 0.0;
        loaded.host.ActiveProject().Changed(Change::Geometry);
        Time(state, least, [&] { loaded.host.Tick(); });
        PumpMessages();
    }
    least.Report(state);
    state.counters["host calls"] = PerIteration(loaded.host.calls.Count() - callsBefore);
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

BENCHMARK(IdleTick)->Arg(10)->Arg(1000)->UseManualTime();
BENCHMARK(IdleTickWithSelection)
    ->Args({10, 1})
    ->Args({1000, 1})
    ->Args({1000, 1000})
    ->UseManualTime();
BENCHMARK(MouseMoveOverItem)->Arg(10)->Arg(1000)->UseManualTime();
BENCHMARK(TickAfterChange)->Arg(500)->Arg(1000)->UseManualTime();
BENCHMARK(LoadAndFirstTick)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace standin
