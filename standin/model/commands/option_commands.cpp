#include "model/commands.h"
#include "model/host.h"

// Toggles whose state is all that is modelled. A file that gives one an effect takes its row over.

namespace standin {
namespace {

constexpr int kAutoCrossfade = 40041;
constexpr int kEnvelopePointsMoveWithItems = 40070;
constexpr int kShowMixer = 40078;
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

const CommandTable kCommands{
    {.id = kAutoCrossfade, .startsOn = true},
    {.id = kEnvelopePointsMoveWithItems, .startsOn = false},
    {.id = kShowMixer, .startsOn = false},
    {.id = kShowVirtualKeyboard,
     .effect =
         [](Host& host) {
             host.GetDisplay().ShowToolWindow(ToolWindow::VirtualKeyboard,
                                              host.commands.ToggleState(kShowVirtualKeyboard) == 1);
         },
     .startsOn = false},
    {.id = kOverlappingItemsInLanes, .startsOn = false},
    {.id = kSendAllKeysToVirtualKeyboard, .startsOn = false},
    {.id = kRelativeSnap, .startsOn = false},
    {.id = kTrimBehindItems, .startsOn = false},
    {.id = kShowFirstToolbar, .startsOn = false},
    {.id = kShowSecondToolbar, .startsOn = false},
    {.id = kTrimBehindRazorEdits, .startsOn = false},
    {.id = kRazorEditsAffectEnvelopes, .startsOn = false},
    {.id = kRecordingOption, .startsOn = false},
};

} // namespace
} // namespace standin
