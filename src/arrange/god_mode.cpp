/*
 * Runs a mode that is requested in one place and carried out in another. The action only raises
 * g_GodMode; on the timer, the release check lowers it once no shortcut is held, and the step
 * after it compares it with g_Applied and enters or leaves. Entering changes mouse modifiers, icon
 * bits and item look, then either reissues a press in progress or moves the razor areas into the
 * paint cache. Leaving writes them back from there.
 */
#include "arrange/god_mode.h"

#include "arrange/item_look.h"
#include "arrange/mouse_modifiers.h"
#include "arrange/razor_commands.h"
#include "base/key_binding.h"
#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "core/host/god_mode_shortcuts.h"
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "platform/win32/input.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/screen_points.h"
#include "project/items/all_items.h"
#include "project/razor/razor_paint_cache.h"
#include "project/razor/razor_text.h"

#include <algorithm>
#include <vector>

namespace orvik {
namespace {

constexpr const char* kItemIcons = "itemicons";
constexpr int kIconBit14 = 14;
constexpr int kIconBit19 = 19;

// Covers the same contexts and flags as kNormalModifiers. An entry added here needs its
// counterpart there, or leaving the mode will not undo it.
constexpr MouseModifierSetting kGodModeModifiers[] = {
    {"MM_CTX_ITEMEDGE", 0, "-1"},
    {"MM_CTX_ITEMEDGE", 4, "11"},
    {"MM_CTX_ITEMFADE", 0, "9"},
};

constexpr MouseModifierSetting kNormalModifiers[] = {
    {"MM_CTX_ITEMEDGE", 0, "1"},
    {"MM_CTX_ITEMEDGE", 4, "3"},
    {"MM_CTX_ITEMFADE", 0, "-1"},
};

bool g_Applied = false;
bool g_ShortcutsLoaded = false;
std::vector<KeyBinding> g_Shortcuts;

void UpdateAllItems()
{
    for (MediaItem* item : CollectAllItems())
        reaper::UpdateItemInProject(item);
}

/// The press that the host is handling goes to the item under the pointer again, now that the
/// host's mouse modifiers have changed.
void ReissuePress()
{
    const std::optional<POINT> cursor = WndGetCursorPos();
    MediaItem* item = cursor ? FindItemNearPoint(*cursor) : nullptr;
    if (!item)
        return;
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    const int scale = RoundToInt(GetThemeDpiScale());
    const POINT client = ScreenToArrange(*cursor);
    // The x stays the pointer's, but the y is built from the item: its offset in the track, plus
    // the track's offset in the view, plus a small inset past the top edge. Offsets of 20 and 100
    // with a scale of 1 give 121.
    const LPARAM point =
        MAKELPARAM(client.x, GetInt(item, "I_LASTY") + GetInt(track, "I_TCPY") + scale);
    HWND arrange = GetArrangeWindow();
    // The release ends the press begun under the old modifiers, and the second press starts under
    // the new ones. SendMessageW returns only after each is handled, so the selection changes
    // between the two.
    SendMessageW(arrange, WM_LBUTTONUP, 0, point);
    SelectItemsInRazorAreas(true);
    SendMessageW(arrange, WM_LBUTTONDOWN, MK_LBUTTON, point);
}

void Enter()
{
    SetMouseModifiers(kGodModeModifiers);
    for (const int bit : {kIconBit14, kIconBit19}) {
        SetItemIconsBit(0, bit);
    }
    WantOtherItemLook(ItemLookReason::GodMode, true);
    UpdateAllItems();
    reaper::UpdateArrange();
    // Set ahead of the early return below; otherwise the next timer step would enter again.
    g_Applied = true;

    // Only a press that the host handles needs it; a modifier alone would leave a press with no
    // release, and the razor areas in place.
    if (TestMouseAndModifierKeys(kLeftButton) != 0) {
        ReissuePress();
        return;
    }
    // The cache must be filled before the project's razor edits are cleared, as Leave restores
    // them from it.
    FillRazorPaintCache();
    if (AnyRazorEdits())
        ClearAllRazorEdits();
}

void Leave()
{
    RestoreRazorEditsFromPaintCache();
    // Written back once: a later activation that does not lift them must not write these again.
    g_RazorPaintCache.clear();
    SelectItemsInRazorAreas(true);
    SetMouseModifiers(kNormalModifiers);
    reaper::UpdateArrange();
    for (const int bit : {kIconBit14, kIconBit19})
        SetItemIconsBit(1, bit);
    WantOtherItemLook(ItemLookReason::GodMode, false);
    UpdateAllItems();
    g_Applied = false;
}

} // namespace

void StartGodMode()
{
    g_GodMode = true;
    reaper::UpdateTimeline();
}

void GodModeReleaseCheck()
{
    if (!g_GodMode)
        return;
    // Loaded once per activation and then polled on each check. Dropping the flag at the end makes
    // the next activation read the bindings afresh.
    if (!g_ShortcutsLoaded) {
        g_Shortcuts = LoadGodModeShortcuts();
        g_ShortcutsLoaded = true;
    }
    // An empty list also satisfies none_of, so without any shortcuts the mode ends at the first
    // check.
    if (std::ranges::none_of(g_Shortcuts, IsKeyBindingDown)) {
        g_GodMode = false;
        g_ShortcutsLoaded = false;
    }
}

void ApplyGodModeStep()
{
    // Acts only on a difference between the wanted and the applied state, so each change is made
    // once. A mode switched on and off between two steps changes nothing.
    if (!g_Applied && g_GodMode)
        Enter();
    else if (g_Applied && !g_GodMode)
        Leave();
}

int SetItemIconsBit(int mode, int bit)
{
    int icons = GetConfigInt(kItemIcons, 0);
    if (mode == 1)
        icons = ClearBit(icons, bit);
    else if (mode == 0)
        icons = SetBit(icons, bit);
    SetConfigInt(kItemIcons, icons);
    reaper::UpdateArrange();
    return mode;
}

} // namespace orvik
