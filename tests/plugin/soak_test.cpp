#include "model/actions.h"
#include "model/project/editing_commands.h"
#include "model/rules.h"
#include "tests/support/dll_test.h"
#include "tests/support/paths.h"

#include <cstdlib>
#include <deque>
#include <random>

// A seeded random user on a project: actions, the host's own commands, clicks and drags with keys
// held, ticks, edits, undo, project tabs, recording and imports, in any order. A move is a row of
// the table below; a feature that brings new gestures adds its rows. scripts/soak runs it long,
// with the seed and the number of steps in ORVIK_SOAK_SEED and ORVIK_SOAK_STEPS.

namespace standin {
namespace {

int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class Soak : public DllTest {
public:
    // For the moves.
    using DllTest::host;
    using DllTest::Open;
    using DllTest::project;

    int Below(int count) { return std::uniform_int_distribution{0, count - 1}(random); }

    template <class T>
    const T& AnyOf(std::span<const T> values)
    {
        return values[Below(static_cast<int>(values.size()))];
    }

    Track* AnyTrack()
    {
        const auto& tracks = project().Tracks();
        return tracks.empty() ? nullptr : tracks[Below(static_cast<int>(tracks.size()))].get();
    }

    /// On a track's lane at a time in the first twenty seconds, or in the empty arrange view,
    /// kept inside that view. Nothing when a window's frame lies there: Wine's loop that moves a
    /// window waits for a real mouse.
    std::optional<Point> Anywhere()
    {
        Track* track = AnyTrack();
        const double seconds = std::uniform_real_distribution{0.0, 20.0}(random);
        const Rect view = BoundsOf(ArrangeView());
        const Point at = track ? host.layout.PointAt(*track, seconds)
                               : Point{view.x + Below(view.width), view.y + Below(view.height)};
        const Point inside{std::clamp(at.x, view.x, view.x + view.width - 1),
                           std::clamp(at.y, view.y, view.y + view.height - 1)};
        HWND under = WindowFromPoint({inside.x, inside.y});
        const LRESULT part = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y));
        return part == HTCLIENT ? std::optional{inside} : std::nullopt;
    }

    template <class Gesture>
    void AtAnyPoint(Gesture gesture, int points = 1)
    {
        const std::optional<Point> first = Anywhere();
        const std::optional<Point> second = points > 1 ? Anywhere() : first;
        if (first && second)
            gesture(*first, *second);
    }

protected:
    std::mt19937 random;
};

struct Move {
    const char* name;
    int weight;
    void (*play)(Soak& soak);
};

// Host commands that a user reaches by menu or key, beside the editing ones.
constexpr int kHostCommands[] = {
    1007,  // play
    1013,  // record
    1016,  // stop
    40029, // undo
    40030, // redo
    40859, // new project tab
    40860, // close project tab
};

const Move kMoves[] = {
    {"run one of our actions", 8,
     [](Soak& soak) {
         const std::vector<Action> actions = RegisteredActions(soak.host.registrations);
         if (!actions.empty())
             soak.host.commands.Run(soak.AnyOf<Action>(actions).id);
     }},
    {"run a host command", 4,
     [](Soak& soak) { soak.host.commands.Run(soak.AnyOf<int>(kHostCommands)); }},
    {"edit through the host", 4,
     [](Soak& soak) { soak.host.commands.Run(soak.AnyOf<EditingCommand>(EditingCommands()).id); }},
    {"let time pass", 6, [](Soak& soak) { RunTicks(1 + soak.Below(10)); }},
    {"click", 4, [](Soak& soak) { soak.AtAnyPoint([](Point at, Point) { Click(at); }); }},
    {"double-click", 1,
     [](Soak& soak) { soak.AtAnyPoint([](Point at, Point) { DoubleClick(at); }); }},
    {"drag", 3,
     [](Soak& soak) {
         const int steps = 1 + soak.Below(6);
         soak.AtAnyPoint([&](Point from, Point to) { Drag(from, to, steps); }, 2);
     }},
    {"drag with a key held", 2,
     [](Soak& soak) {
         // Not Alt: on its own, its release opens the main window's menu, whose loop waits for a
         // real keyboard.
         constexpr int kKeys[] = {VK_CONTROL, VK_SHIFT};
         HeldKeys held{soak.AnyOf<int>(kKeys)};
         soak.AtAnyPoint([](Point from, Point to) { Drag(from, to); }, 2);
     }},
    {"turn the wheel", 1, [](Soak& soak) { TurnWheel(soak.Below(7) - 3); }},
    {"add a track", 2,
     [](Soak& soak) {
         AddTrack(soak.project(), "Soak");
         soak.project().Changed();
     }},
    {"add an item", 3,
     [](Soak& soak) {
         if (Track* track = soak.AnyTrack()) {
             AddAudioItem(*track, soak.Below(20), 0.5 + soak.Below(4)).Select();
             soak.project().Changed();
         }
     }},
    {"import a set", 1, [](Soak& soak) { soak.Open(SourcePath("examples/first_set.als")); }},
};

TEST_F(Soak, ARandomUserBreaksNothing)
{
    const int seed = FromEnvironment("ORVIK_SOAK_SEED", 1);
    const int steps = FromEnvironment("ORVIK_SOAK_STEPS", 300);
    random.seed(seed);
    std::vector<int> weights;
    for (const Move& move : kMoves)
        weights.push_back(move.weight);
    std::discrete_distribution<std::size_t> pick{weights.begin(), weights.end()};

    StartExtension();
    std::deque<const char*> recent;
    for (int step = 0; step < steps; ++step) {
        const Move& move = kMoves[pick(random)];
        recent.push_back(move.name);
        if (recent.size() > 8)
            recent.pop_front();
        move.play(*this);
        ReleaseEverything();

        std::vector<std::string> problems = TakeBrokenRules();
        if (host.console.find("internal error") != std::string::npos)
            problems.push_back("the boundary guard caught: " + host.console);
        if (!problems.empty() || HasFailure()) {
            std::string moves;
            for (const char* name : recent)
                moves += fmt::format("\n  {}", name);
            for (const std::string& problem : problems)
                ADD_FAILURE() << problem;
            FAIL() << "With seed " << seed << ", at step " << step << ", after:" << moves;
        }
    }
    RunTicks(Host::kSettlingTicks);
}

} // namespace
} // namespace standin
