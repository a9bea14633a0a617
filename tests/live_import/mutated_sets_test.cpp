/*
 * Picks attribute values at random in a set's text, replaces them and runs the whole import on the
 * result, deferred steps included. Each set goes through 40 rounds, with more values replaced in
 * each.
 */
#include "live_import/import_hook.h"
#include "live_import/set_file.h"
#include "model/state_context.h"
#include "tests/support/host_test.h"
#include "tests/support/paths.h"

#include <fstream>
#include <random>

// Real sets with some of their values replaced by what a damaged or hostile file might hold. Under
// the sanitizers this finds what the hand-made cases miss.

namespace standin {
namespace {

namespace fs = std::filesystem;

// The list mixes non-numbers, an empty value and extremes, such as 2147483648, one more than a
// signed 32-bit integer holds.
constexpr std::string_view kHostileValues[] = {
    "nan", "-inf", "1e308", "-1e308", "-1", "0", "2147483648", "-63072000", "", "x", "true", "0.5",
};

/// Where each attribute value of the text begins and ends.
std::vector<std::pair<std::size_t, std::size_t>> FindValues(std::string_view text)
{
    std::vector<std::pair<std::size_t, std::size_t>> values;
    for (std::size_t at = text.find("=\""); at != std::string_view::npos;
         at = text.find("=\"", at + 1)) {
        // In a="5" the match is at 1, so the value runs from 3 to 4. An empty value gives equal
        // ends and can still be replaced.
        const std::size_t end = text.find('"', at + 2);
        if (end == std::string_view::npos)
            break;
        values.emplace_back(at + 2, end);
    }
    return values;
}

std::string Mutated(const std::string& text, std::mt19937& random, int count)
{
    auto values = FindValues(text);
    std::ranges::shuffle(values, random);
    // Cutting a shuffled list picks distinct values at random, or takes them all when the text has
    // fewer than count.
    values.resize(std::min<std::size_t>(values.size(), count));
    // Working from the last value to the first keeps the remaining offsets valid when a
    // replacement changes the text's length.
    std::ranges::sort(values, std::greater{});
    std::string mutated = text;
    std::uniform_int_distribution<std::size_t> pick{0, std::size(kHostileValues) - 1};
    for (const auto& [start, end] : values)
        mutated.replace(start, end - start, kHostileValues[pick(random)]);
    return mutated;
}

using MutatedSets = HostTest;

TEST_F(MutatedSets, ImportWithoutFault)
{
    std::vector<fs::path> sets{SourcePath("examples/first_set.als")};
    for (const char* name : {"live9-tempo-locators.als", "live10-locators.als", "live12-sends.als",
                             "live12-routing.als", "live12-groups.als"}) {
        if (const fs::path set = ReferencePath(std::string{"corpus/als/"} + name); fs::exists(set))
            sets.push_back(set);
    }

    // The fixed seed makes a failing round repeatable with the same library and sets.
    std::mt19937 random{8};
    for (const fs::path& set : sets) {
        std::ifstream file{set, std::ios::binary};
        const std::string text = orvik::live::ReadSetText(file).value();
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(set.filename().string() + " round " + std::to_string(round));
            StateContext context;
            // The result is ignored, since a damaged set may be refused. Round 0 replaces one
            // value, round 39 up to 79.
            orvik::live::LoadLiveSetText(Mutated(text, random, 1 + round * 2), set.string(),
                                         context);
            orvik::live::RunDeferredImportSteps();
            ASSERT_FALSE(HasFailure());
        }
    }
}

} // namespace
} // namespace standin
