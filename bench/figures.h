#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>

// What the benchmarks' files share with the table of figures.

namespace standin {

/// In the made-up set, and twice as many in the larger one. Doubling 500 clips, the import grew 2.2
/// to 2.3 times on this machine, no more than unpacking and parsing alone (2.3 to 2.4); doubling
/// 1,000 it grew 2.1, while unpacking and parsing still grew 2.3 to 2.5.
inline constexpr int kClips = 1000;

/// A real set, imported when the reference sets are on this machine.
inline constexpr char kRealSet[] = "live12-huge.als";
/// The benchmark that imports the made-up set and the larger one.
inline constexpr char kMadeUpSets[] = "made-up";
/// An iteration imports a whole set, or two: in the half second that a repetition takes by
/// default, ten of the made-up pair fit, and their least moved by a tenth from run to run. The
/// benchmarks' names then end in "/min_time:2.000".
inline constexpr double kImportSecondsPerRepetition = 2;

/// A repetition of the tick after a change then holds some 150 iterations: with a quarter as many,
/// the median of their ratios wandered twice as far.
inline constexpr double kTickSecondsPerRepetition = 2;

/// Counters that a benchmark reports beside its time.
inline constexpr char kLeastSeconds[] = "least seconds";
inline constexpr char kPeakBytes[] = "peak bytes";
/// The median ratio of the time that the DLL spent on its own, outside the host's functions, in a
/// project of twice the tracks to that in the smaller one.
inline constexpr char kOwnTimeRatio[] = "own time, twice the tracks / once";
/// Ends the counters of the larger project, in a benchmark that measures two side by side.
inline constexpr char kTwiceTheTracks[] = ", twice the tracks";
/// Follows those two for the time and memory of unpacking and parsing alone.
inline constexpr char kFloorSuffix[] = ", floor";

/// The least time that one iteration took, which a busy machine moves least: a benchmark that
/// keeps it reports it as `kLeastSeconds`.
class LeastIteration {
public:
    void Add(std::chrono::steady_clock::duration spent) { least_ = std::min(least_, spent); }

    void Report(benchmark::State& state, const std::string& counter = kLeastSeconds) const
    {
        state.counters[counter] = std::chrono::duration<double>(least_).count();
    }

private:
    std::chrono::steady_clock::duration least_ = std::chrono::steady_clock::duration::max();
};

/// The benchmarks that import a costly set beside the real one, each named after this and a slash.
inline constexpr char kCostlySets[] = "costly";
inline constexpr int kCostlyRepetitions = 3;

/// A set small for what it asks of an import.
struct CostlySet {
    const char* name;
    const char* what;
    std::string (*build)();
    /// It asks more than an import may spend, and is to be refused as quickly as the real set is
    /// imported.
    bool isRefused = false;
};

std::span<const CostlySet> CostlySets();

/// Sets of the reference folder that ask more of one kind of work than the largest real set does,
/// each measured beside it as a costly set is, under its file's name.
inline constexpr const char* kCostlyRealSets[] = {
    // 850,000 of the host's tempo markers.
    "live10-tempo-100k.als",
};

void AddImportFigures();

} // namespace standin
