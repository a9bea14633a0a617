#include "bench/figures.h"

#include "gui/input.h"
#include "gui/wide.h"
#include "model/rules.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>

// The figures that Orvik promises, each the ratio of two measurements taken in the same run, a
// count, or a time that is only reported. The least of the repetitions counts, as the machine may
// be busy.

namespace {

using namespace standin;

/// The host has no console, so what the product writes to the standard streams goes nowhere while
/// this lives. It waits in large buffers, and then goes to Wine's own null device: each write to a
/// stream that is not a console costs a round trip to Wine's server, which the host would not pay.
class NoStandardStreams {
public:
    NoStandardStreams()
    {
        std::fflush(nullptr);
        int nowhere = _open("Z:\\dev\\null", _O_WRONLY);
        if (nowhere < 0)
            nowhere = _open("NUL", _O_WRONLY);
        for (int stream = 0; stream < 2; ++stream) {
            saved_[stream] = _dup(kDescriptors[stream]);
            _dup2(nowhere, kDescriptors[stream]);
            buffers_[stream].resize(kBufferBytes);
            std::setvbuf(Stream(stream), buffers_[stream].data(), _IOFBF, kBufferBytes);
        }
        _close(nowhere);
    }

    ~NoStandardStreams()
    {
        std::fflush(nullptr);
        for (int stream = 0; stream < 2; ++stream) {
            std::setvbuf(Stream(stream), nullptr, stream == 0 ? _IOFBF : _IONBF, BUFSIZ);
            _dup2(saved_[stream], kDescriptors[stream]);
            _close(saved_[stream]);
        }
    }

    NoStandardStreams(const NoStandardStreams&) = delete;
    NoStandardStreams& operator=(const NoStandardStreams&) = delete;

private:
    static constexpr std::size_t kBufferBytes = 64 << 20;
    /// Standard output and standard error.
    static constexpr int kDescriptors[] = {1, 2};

    static std::FILE* Stream(int index) { return index == 0 ? stdout : stderr; }

    int saved_[2] = {};
    std::vector<char> buffers_[2];
};

/// Keeps the least time of each benchmark's repetitions, and the least of each of its counters,
/// and prints nothing itself.
class LeastValues : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            Keep(name, run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                Keep(fmt::format("{} {}", name, counter), value);
        }
    }

    /// A benchmark's time in seconds, or one of its counters after a blank.
    std::optional<double> Value(const std::string& name) const
    {
        const auto found = least_.find(name);
        return found == least_.end() ? std::nullopt : std::optional{found->second};
    }

private:
    void Keep(const std::string& name, double value)
    {
        auto [found, isNew] = least_.try_emplace(name, value);
        if (!isNew)
            found->second = std::min(found->second, value);
    }

    std::map<std::string, double> least_;
};

struct Figure {
    std::string what;
    std::string measured;
    /// What it is divided by; empty for a count or a time, which `scale` turns to its unit.
    std::string base;
    std::optional<double> goal;
    double scale = 1;
};

std::vector<Figure> Figures(const std::string& importedSet)
{
    // The idle projects are counters of one benchmark, named by tracks and selected items.
    const auto idle = [](const std::string& counter, const std::string& project) {
        return "IdleTicks/manual_time " + counter + " " + project;
    };
    // So are both sizes of the mouse's moves.
    const auto mouseMove = [](const std::string& counter, const std::string& project) {
        return "MouseMoveOverItem/manual_time " + counter + " " + project;
    };
    // Both sizes of the tick after a change are counters of one benchmark.
    const std::string twiceTheTracks = kTwiceTheTracks;
    const auto afterChange = [](const std::string& counter, const std::string& suffix) {
        return fmt::format("TickAfterChange/500/min_time:{:.3f}/manual_time {}{}",
                           kTickSecondsPerRepetition, counter, suffix);
    };
    const std::string clips = std::to_string(kClips);
    const std::string twice = std::to_string(2 * kClips);
    const std::string set = importedSet == clips ? "made-up, " + clips + " clips" : importedSet;
    // A set's import and its floor are counters of the benchmark that imports it.
    const auto ofSet = [&](const std::string& counter, const std::string& name) {
        const std::string benchmark = name == kRealSet ? name : kMadeUpSets;
        return fmt::format("Import/{}/min_time:{:.3f}/manual_time {} {}", benchmark,
                           kImportSecondsPerRepetition, counter, name);
    };
    const std::string floor = kFloorSuffix;
    const std::string leastSeconds = kLeastSeconds;
    const std::string peakBytes = kPeakBytes;
    std::vector<Figure> figures = {
        {"import, own time / inflating and parsing in place (" + set + ")",
         ofSet(leastSeconds, importedSet), ofSet(leastSeconds + floor, importedSet), 1.3},
        {"import, peak memory / the same floor (" + set + ")", ofSet(peakBytes, importedSet),
         ofSet(peakBytes + floor, importedSet), 1.2},
        {"import of " + clips + " clips of notes only, own time / floor",
         ofSet(leastSeconds, clips), ofSet(leastSeconds + floor, clips)},
        {"import with twice the clips, notes, tempo points", ofSet(leastSeconds, twice),
         ofSet(leastSeconds, clips), 2.2},
        {"inflating and parsing twice the clips, beside it", ofSet(leastSeconds + floor, twice),
         ofSet(leastSeconds + floor, clips)},
        {"idle tick, 1,000 tracks and 10,000 items / 10 tracks", idle(kLeastSeconds, "1000"),
         idle(kLeastSeconds, "10"), 1.1},
        {"idle tick, host calls, 1,000 tracks / 10 tracks", idle("host calls", "1000"),
         idle("host calls", "10"), 1},
        {"idle tick, allocations by the DLL, 1,000 tracks", idle("allocations", "1000"), "", 0},
        {"idle tick, files read by the DLL, 1,000 tracks", idle("file reads", "1000"), "", 0},
        {"idle tick, one item selected, 1,000 tracks / 10 tracks", idle(kLeastSeconds, "1000/1"),
         idle(kLeastSeconds, "10/1"), 1.1},
        {"idle tick, 1,000 items selected, 1,000 tracks / 10 tracks and one",
         idle(kLeastSeconds, "1000/1000"), idle(kLeastSeconds, "10/1"), 1.1},
        {"idle tick, host calls, one item selected, 1,000 tracks / 10 tracks",
         idle("host calls", "1000/1"), idle("host calls", "10/1"), 1},
        {"idle tick, host calls, 1,000 selected, 1,000 tracks / 10 tracks and one",
         idle("host calls", "1000/1000"), idle("host calls", "10/1"), 1},
        {"idle tick, project changes, one item selected, 1,000 tracks",
         idle("project changes", "1000/1"), "", 0},
        {"idle tick, project changes, 1,000 items selected", idle("project changes", "1000/1000"),
         "", 0},
        {"mouse move over an item, 1,000 tracks / 10 tracks", mouseMove(kLeastSeconds, "1000"),
         mouseMove(kLeastSeconds, "10"), 1.2},
        {"mouse move over an item, host calls, 1,000 tracks / 10 tracks",
         mouseMove("host calls", "1000"), mouseMove("host calls", "10"), 1},
        {"tick after a project change, host calls, 1,000 / 500 tracks",
         afterChange("host calls", twiceTheTracks), afterChange("host calls", ""), 2.05},
        {"tick after a project change, allocations by the DLL, 1,000 / 500 tracks",
         afterChange("allocations", twiceTheTracks), afterChange("allocations", ""), 2.05},
        {"tick after a project change, the DLL's own time, 1,000 / 500 tracks",
         afterChange(kOwnTimeRatio, ""), "", 2.2},
        {"tick after a project change, whole, warm, 1,000 / 500 tracks",
         afterChange(kLeastSeconds, twiceTheTracks), afterChange(kLeastSeconds, "")},
        {"tick after a project change, whole, cold, 1,000 / 500 tracks",
         afterChange(kLeastSeconds, ", cold" + twiceTheTracks),
         afterChange(kLeastSeconds, ", cold")},
        {"one-line patch of a 10 MB chunk / copying it", "PatchChunkLine", "CopyChunk", 10},
        {"load and first start-up tick, in milliseconds", "LoadAndFirstTick/iterations:5", "",
         std::nullopt, 1e3},
    };
    // Whatever a set holds, its import may cost no more than the largest real set's, many times
    // over: a refusal too.
    const auto addBesideRealSet = [&](const std::string& name, const std::string& what) {
        const auto ofCostly = [&](const std::string& counter, const std::string& of) {
            return fmt::format("Import/{}/{}/iterations:1/repeats:{}/manual_time {} {}",
                               kCostlySets, name, kCostlyRepetitions, counter, of);
        };
        figures.push_back({what + ", own time / " + kRealSet, ofCostly(leastSeconds, name),
                           ofCostly(leastSeconds, kRealSet), 10});
        figures.push_back({what + ", peak memory / " + kRealSet, ofCostly(peakBytes, name),
                           ofCostly(peakBytes, kRealSet), 4});
    };
    for (const CostlySet& costly : CostlySets())
        addBesideRealSet(costly.name,
                         fmt::format("{}{}", costly.what, costly.isRefused ? ", refused" : ""));
    if (importedSet == kRealSet) {
        for (const char* name : kCostlyRealSets)
            addBesideRealSet(name, name);
    }
    return figures;
}

int PrintFigures(const LeastValues& values, bool check)
{
    const bool hasRealSet =
        values
            .Value(fmt::format("Import/{0}/min_time:{1:.3f}/manual_time {2} {0}", kRealSet,
                               kImportSecondsPerRepetition, kLeastSeconds))
            .has_value();
    int missed = 0;
    std::printf("%-90s %10s %8s\n", "figure", "measured", "goal");
    for (const Figure& figure : Figures(hasRealSet ? kRealSet : std::to_string(kClips))) {
        const std::optional<double> measured = values.Value(figure.measured);
        const std::optional<double> base =
            figure.base.empty() ? std::optional{1 / figure.scale} : values.Value(figure.base);
        // Nothing measured against nothing, as a count of allocations may be, is no change.
        const bool neither = measured == 0.0 && base == 0.0 && !figure.base.empty();
        if (!measured || !base || (*base == 0 && !neither)) {
            std::printf("%-90s %10s %8s\n", figure.what.c_str(), "failed", "");
            ++missed;
            continue;
        }
        const double value = neither ? 1 : *measured / *base;
        if (!figure.goal) {
            std::printf("%-90s %10.2f %8s\n", figure.what.c_str(), value, "reported");
            continue;
        }
        const bool holds = value <= *figure.goal;
        missed += !holds;
        std::printf("%-90s %10.2f %8s%s\n", figure.what.c_str(), value,
                    fmt::format("{:g}", *figure.goal).c_str(), holds ? "" : "  missed");
    }
    if (!hasRealSet)
        std::printf("The reference sets are not on this machine: the import's figures are those "
                    "of the made-up set.\n");
    return check && missed ? 1 : 0;
}

} // namespace

int wmain(int count, wchar_t** wideArguments)
{
    std::vector<std::string> arguments;
    arguments.reserve(count);
    for (int i = 0; i < count; ++i)
        arguments.push_back(ToUtf8(wideArguments[i]));
    bool check = false;
    std::erase_if(arguments, [&](const std::string& argument) {
        return argument == "--check" && (check = true);
    });
    std::vector<char*> pointers;
    pointers.reserve(arguments.size());
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    int argumentCount = static_cast<int>(pointers.size());

    EnterPrivateDesktop();
    benchmark::Initialize(&argumentCount, pointers.data());
    AddImportFigures();
    LeastValues values;
    {
        const NoStandardStreams quiet;
        benchmark::RunSpecifiedBenchmarks(&values);
    }
    benchmark::Shutdown();
    int status = PrintFigures(values, check);
    for (const std::string& rule : TakeBrokenRules()) {
        std::fprintf(stderr, "Broken rule: %s\n", rule.c_str());
        status = 1;
    }
    return status;
}
