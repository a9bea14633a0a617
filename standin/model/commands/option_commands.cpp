/*
 * Fills a command table with toggles of two kinds. Rows made by `ToolWindowCommand` carry an
 * effect that flips a window through the host's `Display`, and read their state back from that
 * same `Display`, so the table never holds a second copy of it. The plain rows give just an id and
 * a starting state, with no effect of their own.
 */
#include "model/commands.h"
#include "model/host.h"

// Toggles whose state is all that is modelled, and those that open a window. A file that gives one
// an effect takes its row over.

namespace standin {
namespace {

constexpr int kAutoCrossfade = 40041;
constexpr int kEnvelopePointsMoveWithItems = 40070;
constexpr int kShowMixer = 40078;
constexpr int kShowFxBrowser = 40271;
constexpr int kShowMediaExplorer = 50124;
constexpr int kShowVirtualKeyboard = 40377;
constexpr int kOverlappingItemsInLanes = 40507;
constexpr int kSendAllKeysToVirtualKeyboard = 40637;
constexpr int kRelativeSnap = 41054;
constexpr int kTrimBehindItems = 41117;
constexpr int kShowFirstToolbar = 41679;
constexpr int kShowSecondToolbar = 41680;
constexpr int kTrimBehindRazorEdits = 42421;
constexpr int kRazorEditsAffectEnvelopes = 42459;
constexpr int kRecordingOption = 43152;

/// Opens and closes a window, and is on while it is open.
Command ToolWindowCommand(int id, ToolWindow window)
{
    // Both lambdas copy `window`, because the parameter is gone by the time the command runs.
    return {.id = id,
            .effect =
                [window](Host& host) {
                    // Fetched on each run, since `SetDisplay` can put another display in place; a
                    // reference kept from an earlier run could dangle.
                    Display& display = host.GetDisplay();
                    // An open mixer answers true, so `show` becomes false and the mixer closes.
                    display.ShowToolWindow(window, !display.IsToolWindowOpen(window));
                },
            .isOn = [window](Host& host) { return host.GetDisplay().IsToolWindowOpen(window); }};
}

// Of the plain toggles only `kAutoCrossfade` starts on. Tool window rows leave `startsOn` out, as
// `isOn` asks the display.
const CommandTable kCommands{
    {.id = kAutoCrossfade, .startsOn = true},
    {.id = kEnvelopePointsMoveWithItems, .startsOn = false},
    ToolWindowCommand(kShowMixer, ToolWindow::Mixer),
    ToolWindowCommand(kShowFxBrowser, ToolWindow::FxBrowser),
    ToolWindowCommand(kShowMediaExplorer, ToolWindow::MediaExplorer),
    ToolWindowCommand(kShowVirtualKeyboard, ToolWindow::VirtualKeyboard),
    {.id = kOverlappingItemsInLanes, .startsOn = false},
    {.id = kSendAllKeysToVirtualKeyboard, .startsOn = false},
    {.id = kRelativeSnap, .startsOn = false},
    {.id = kTrimBehindItems, .startsOn = false},
    ToolWindowCommand(kShowFirstToolbar, ToolWindow::FirstToolbar),
    ToolWindowCommand(kShowSecondToolbar, ToolWindow::SecondToolbar),
    {.id = kTrimBehindRazorEdits, .startsOn = false},
    {.id = kRazorEditsAffectEnvelopes, .startsOn = false},
    {.id = kRecordingOption, .startsOn = false},
};

} // namespace
} // namespace standin
