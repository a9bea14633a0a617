/*
 * Times a one-token patch of a 10 MB track chunk against a plain copy of the same text.
 */
#include "core/chunks/patcher.h"

#include <benchmark/benchmark.h>

#include <string>

// A patch walks the text once and writes it once.

namespace {

std::string LargeChunk()
{
    std::string chunk = "<TRACK\nNAME Bass\nVOLPAN 1 0 -1 -1 1\n<VOLENV2\nACT 1 -1\n";
    // At 27 bytes a line, this adds some 370,000 envelope points.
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
        // The name is on the second line, so nearly all the text lies behind the edit.
        patcher.SetToken({.depth = 1, .parent = "TRACK", .keyword = "NAME"}, 1, "Drums");
        patcher.Commit();
    }
}

} // namespace

// The table of figures finds both by these exact names: rename one and its figure prints as
// failed.
BENCHMARK(CopyChunk)->Unit(benchmark::kMillisecond);
BENCHMARK(PatchChunkLine)->Unit(benchmark::kMillisecond);
