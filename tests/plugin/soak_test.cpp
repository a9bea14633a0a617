#include "model/actions.h"
#include "model/midi_editors.h"
#include "model/project/editing_commands.h"
#include "model/project/take.h"
#include "model/rules.h"
#include "tests/support/dll_test.h"
#include "tests/support/hang_watch.h"
#include "tests/support/paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string_view>

#include <commctrl.h>

// A seeded random user on a project: actions, the host's own commands, clicks and drags with keys
// held, ticks, edits and deletions, undo, project tabs, recording, editors and tool windows
// opening and closing, and imports, in any order. A move is a row of the table below; a feature
// that brings new gestures adds its rows. scripts/soak runs it long, with the seed and the number
// of steps in ORVIK_SOAK_SEED and ORVIK_SOAK_STEPS.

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
    using DllTest::OpenMidiEditor;
    using DllTest::project;
    using DllTest::Wait;
    using DllTest::windows;

    int Below(int count) { return std::uniform_int_distribution{0, count - 1}(random); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class T>
    const T& AnyOf(std::span<const T> values)
    {
        return values[Below(static_cast<int>(values.size()))];
    }

    template <class T>
    T* AnyOf(const std::vector<T*>& values)
    {
        return values.empty() ? nullptr : values[Below(static_cast<int>(values.size()))];
    }

    Track* AnyTrack()
    {
        const auto& tracks = project().Tracks();
        return tracks.empty() ? nullptr : tracks[Below(static_cast<int>(tracks.size()))].get();
    }

    Item* AnyItem() { return AnyOf(project().Items()); }

    /// A MIDI take of the active project, if it has one.
    Take* AnyMidiTake()
    {
        std::vector<Take*> takes;
        for (Item* item : project().Items()) {
            for (const auto& take : item->takes) {
                if (take->Midi())
                    takes.push_back(take.get());
            }
        }
        return AnyOf(takes);
    }

    /// Nothing where a press starts a loop that waits for a real mouse: on a window's frame,
    /// where Wine moves the window, and on a list or a tree, which follow a press themselves.
    static std::optional<Point> Usable(Point at)
    {
        HWND under = WindowFromPoint({at.x, at.y});
        wchar_t kind[32]{};
        GetClassNameW(under, kind, 32);
        if (std::wstring_view{kind} == WC_LISTVIEWW || std::wstring_view{kind} == WC_TREEVIEWW)
            return std::nullopt;
        const LRESULT part = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
        return part == HTCLIENT ? std::optional{at} : std::nullopt;
    }

    /// Somewhere inside `bounds`.
    std::optional<Point> Within(Rect bounds)
    {
        if (bounds.width <= 0 || bounds.height <= 0)
            return std::nullopt;
        return Usable({bounds.x + Below(bounds.width), bounds.y + Below(bounds.height)});
    }

    Point InsideArrange(Point at)
    {
        const Rect view = BoundsOf(ArrangeView());
        return {std::clamp(at.x, view.x, view.x + view.width - 1),
                std::clamp(at.y, view.y, view.y + view.height - 1)};
    }

    /// On a track's lane at a time in the first twenty seconds, or in the empty arrange view,
    /// kept inside that view.
    std::optional<Point> Anywhere()
    {
        Track* track = AnyTrack();
        if (!track)
            return Within(BoundsOf(ArrangeView()));
        const double seconds = std::uniform_real_distribution{0.0, 20.0}(random);
        return Usable(InsideArrange(host.layout.PointAt(*track, seconds)));
    }

    /// Over an item, in any of its zones.
    std::optional<Point> OnAnItem(Item& item)
    {
        const Rect bounds = host.layout.BoundsOf(item);
        const std::optional<Point> at = Within(bounds);
        return at ? Usable(InsideArrange(*at)) : std::nullopt;
    }

    template <class Gesture>
    void AtAnyPoint(Gesture gesture, int points = 1)
    {
        const std::optional<Point> first = Anywhere();
        const std::optional<Point> second = points > 1 ? Anywhere() : first;
        if (first && second)
            gesture(*first, *second);
    }

    /// A right-drag ends in the client area of the window that it began in. The window that the
    /// button went down in gets the release, and where that is its caption, Windows opens the
    /// window's system menu, whose loop waits for a real mouse. Elsewhere it ends where it began.
    static void DragSafely(Point from, Point to, int steps, MouseButton button)
    {
        HWND root = GetAncestor(WindowFromPoint({from.x, from.y}), GA_ROOT);
        const bool isInside =
            SendMessageW(root, WM_NCHITTEST, 0, MAKELPARAM(to.x, to.y)) == HTCLIENT;
        Drag(from, button != MouseButton::Right || isInside ? to : from, steps, button);
    }

    /// Hovers or presses, clicks or drags with the left or the right button.
    void AnyGesture(Point from, Point to)
    {
        const MouseButton button = OneIn(4) ? MouseButton::Right : MouseButton::Left;
        switch (Below(4)) {
        case 0: MoveMouse(from); break;
        case 1: Click(from, button); break;
        case 2: DragSafely(from, to, 1 + Below(6), button); break;
        default:
            MoveMouse(from);
            PressMouse(button);
            RunTicks(1 + Below(3));
            ReleaseMouse(button);
        }
        RunTicks(1);
    }

    /// Windows of ours that are open on their own, the MIDI editors' included.
    std::vector<HWND> OpenWindows()
    {
        std::vector<HWND> found;
        const auto isOpen = [&](HWND window) {
            return window != MainWindow() && IsWindowVisible(window) &&
                   (host.Get<MidiEditors>().IsEditor(window) ||
                    GetWindowLongPtrW(window, GWLP_HINSTANCE) ==
                        reinterpret_cast<LONG_PTR>(GetModuleHandleW(L"reaper_orvik.dll")));
        };
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM list) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        std::erase_if(found, [&](HWND window) { return !isOpen(window); });
        return found;
    }

    HWND AnyOpenWindow() { return AnyOf(OpenWindows()); }

protected:
    std::mt19937 random;
};

struct Move {
    const char* name;
    int weight;
    void (*play)(Soak& soak);
};

// Host commands that a user reaches by menu or key, beside the editing ones.
constexpr int kPlay = 1007;
constexpr int kRecord = 1013;
constexpr int kStop = 1016;
constexpr int kHostCommands[] = {
    kPlay, kRecord, kStop,
    40029, // undo
    40030, // redo
    40859, // new project tab
    40860, // close project tab
};

/// The cancel command, which closes a floating window as it closes a dialog.
constexpr int kCancel = 2;

// Alt comes first and never goes up alone: released after nothing but itself, it opens the main
// window's menu, whose loop waits for a real keyboard.
constexpr int kCtrl[] = {VK_CONTROL};
constexpr int kShift[] = {VK_SHIFT};
constexpr int kCtrlShift[] = {VK_CONTROL, VK_SHIFT};
constexpr int kAltCtrl[] = {VK_MENU, VK_CONTROL};
constexpr int kAltShift[] = {VK_MENU, VK_SHIFT};
constexpr int kAltCtrlShift[] = {VK_MENU, VK_CONTROL, VK_SHIFT};
constexpr std::span<const int> kChords[] = {kCtrl,    kShift,    kCtrlShift,
                                            kAltCtrl, kAltShift, kAltCtrlShift};

/// In the MIDI editor: the note view, the piano keys, or anywhere in its client area.
constexpr int kEditorChildren[] = {MidiEditorWindow::kNoteViewId, MidiEditorWindow::kPianoViewId,
                                   0};

void GestureInEditor(Soak& soak)
{
    const std::vector<HWND__*> open = [&] {
        std::vector<HWND__*> windows;
        for (const MidiEditors::Editor& editor : soak.host.Get<MidiEditors>().open)
            windows.push_back(editor.window);
        return windows;
    }();
    HWND editor = soak.AnyOf(open);
    if (!editor || !IsWindowVisible(editor))
        return;
    const int child = soak.AnyOf<int>(kEditorChildren);
    HWND area = child ? GetDlgItem(editor, child) : editor;
    const Rect bounds = child ? BoundsOf(area) : BoundsOf(editor);
    const std::optional<Point> from = soak.Within(bounds);
    const std::optional<Point> to = soak.Within(bounds);
    if (!from || !to)
        return;
    std::optional<HeldKeys> held;
    if (soak.OneIn(2))
        held.emplace(soak.AnyOf<std::span<const int>>(kChords));
    soak.AnyGesture(*from, *to);
}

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
    {"right-click or right-drag", 2,
     [](Soak& soak) {
         const int steps = soak.Below(4);
         soak.AtAnyPoint(
             [&](Point from, Point to) {
                 steps ? Soak::DragSafely(from, to, steps, MouseButton::Right)
                       : Click(from, MouseButton::Right);
             },
             2);
     }},
    {"hover, press or drag with keys held", 4,
     [](Soak& soak) {
         const HeldKeys held{soak.AnyOf<std::span<const int>>(kChords)};
         soak.AtAnyPoint([&](Point from, Point to) { soak.AnyGesture(from, to); }, 2);
     }},
    {"hover over an item with keys held", 2,
     [](Soak& soak) {
         Item* item = soak.AnyItem();
         const std::optional<Point> at = item ? soak.OnAnItem(*item) : std::nullopt;
         if (!at)
             return;
         MoveMouse(*at);
         RunTicks(1);
         const HeldKeys held{soak.AnyOf<std::span<const int>>(kChords)};
         RunTicks(1 + soak.Below(3));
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
    {"add a MIDI item", 1,
     [](Soak& soak) {
         if (Track* track = soak.AnyTrack()) {
             const int pitch = 48 + soak.Below(24);
             AddMidiItem(*track, soak.Below(20), 1 + soak.Below(4),
                         {{.start = 0, .end = 480, .pitch = pitch},
                          {.start = 960, .end = 1920, .pitch = pitch + 4}});
             soak.project().Changed();
         }
     }},
    {"delete a track", 1,
     [](Soak& soak) {
         if (Track* track = soak.AnyTrack()) {
             soak.project().RemoveTrack(*track);
             soak.project().Changed();
         }
     }},
    {"delete an item", 1,
     [](Soak& soak) {
         if (Item* item = soak.AnyItem()) {
             item->track->RemoveItem(*item);
             soak.project().Changed();
         }
     }},
    {"delete the item under the pointer or being dragged", 2,
     [](Soak& soak) {
         Item* item = soak.AnyItem();
         const std::optional<Point> at = item ? soak.OnAnItem(*item) : std::nullopt;
         if (!at)
             return;
         const bool dragging = soak.OneIn(2);
         MoveMouse(*at);
         if (dragging) {
             PressMouse();
             MoveMouse(soak.InsideArrange({at->x + 12, at->y + 3}));
         }
         RunTicks(1);
         if (soak.OneIn(4))
             soak.project().RemoveTrack(*item->track);
         else
             item->track->RemoveItem(*item);
         soak.project().Changed();
         RunTicks(1);
         MoveMouse(soak.InsideArrange({at->x + 30, at->y + 6}));
         if (dragging)
             ReleaseMouse();
     }},
    {"arm a track for recording", 1,
     [](Soak& soak) {
         if (Track* track = soak.AnyTrack()) {
             track->recordArmed = track->recordArmed ? 0 : 1;
             soak.project().Changed();
         }
     }},
    {"record for a while", 1,
     [](Soak& soak) {
         soak.host.commands.Run(kRecord);
         soak.Wait(0.05 * (1 + soak.Below(10)));
         soak.host.commands.Run(kStop);
     }},
    {"switch to another project tab", 2,
     [](Soak& soak) {
         ProjectTabs& tabs = soak.host.Projects();
         if (ProjectTab* tab = tabs.At(soak.Below(tabs.Count())))
             tabs.Activate(tab->project);
     }},
    {"open a MIDI editor", 1,
     [](Soak& soak) {
         if (Take* take = soak.AnyMidiTake())
             soak.OpenMidiEditor(*take);
     }},
    {"gesture in a MIDI editor", 3, GestureInEditor},
    {"click in a window of ours", 2,
     [](Soak& soak) {
         if (HWND window = soak.AnyOpenWindow()) {
             if (const std::optional<Point> at = soak.Within(ClientAreaOf(window)))
                 Click(*at, soak.OneIn(4) ? MouseButton::Right : MouseButton::Left);
         }
     }},
    {"close a window of ours or an editor", 2,
     [](Soak& soak) {
         if (HWND window = soak.AnyOpenWindow())
             soak.OneIn(2) ? SendMessageW(window, WM_COMMAND, kCancel, 0)
                           : SendMessageW(window, WM_CLOSE, 0, 0);
     }},
    {"show or hide a host window", 1,
     [](Soak& soak) {
         const auto window = static_cast<ToolWindow>(soak.Below(6));
         soak.windows().ShowToolWindow(window, !soak.windows().IsToolWindowOpen(window));
     }},
    {"import a set", 1, [](Soak& soak) { soak.Open(SourcePath("examples/first_set.als")); }},
};

/// What the boundary guard prints on the console when it catches an exception.
constexpr std::string_view kGuardReport = "internal error";

/// A long run says how far it has got.
constexpr int kStepsBetweenReports = 5000;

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
    HangWatch watch{fmt::format("With seed {}", seed)};
    std::deque<const char*> recent;
    std::size_t consoleSeen = 0;
    for (int step = 0; step < steps; ++step) {
        if (step > 0 && step % kStepsBetweenReports == 0)
            std::fprintf(stderr, "Step %d of %d\n", step, steps);
        const Move& move = kMoves[pick(random)];
        watch.Begin(step, move.name);
        recent.push_back(move.name);
        if (recent.size() > 8)
            recent.pop_front();
        move.play(*this);
        ReleaseEverything();

        std::vector<std::string> problems = TakeBrokenRules();
        // Only what the step printed: the console grows for the whole run.
        consoleSeen = std::min(consoleSeen, host.console.size());
        if (const std::size_t at = host.console.find(kGuardReport, consoleSeen);
            at != std::string::npos) {
            const std::size_t line = host.console.rfind('\n', at);
            problems.push_back("the boundary guard caught: " +
                               host.console.substr(line == std::string::npos ? 0 : line + 1));
        }
        consoleSeen = host.console.size() - std::min(host.console.size(), kGuardReport.size() - 1);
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
