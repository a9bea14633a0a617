/*
 * Sits in front of the host's track panel window and sees its mouse and rename messages first.
 * Presses on some buttons are withheld and remembered, and the action follows on a release over
 * the same button. Presses on faders and on the send list still reach the host, which does the
 * dragging, but are prepared or moved beforehand. Rename notifications are only watched, so that a
 * new name can be copied to the other selected tracks. TrackPanelWndProc hands each message to its
 * handler and forwards what no handler has answered.
 */
#include "arrange/track_panel.h"

#include "arrange/view/smooth_scroll.h"
#include "base/change_detector.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/until_unload.h"
#include "core/actions.h"
#include "core/host/config_variables.h"
#include "core/host/host_windows.h"
#include "core/settings.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/routing.h"
#include "platform/win32/input.h"
#include "platform/win32/subclass.h"
#include "project/envelopes/auto_envelopes.h"
#include "project/envelopes/envelope_creation.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/one_visible_envelope.h"

#include <array>
#include <string>

#include <windowsx.h>

namespace orvik {
namespace {

constexpr const char* kEnvelopeToggleId = "ORVIK_TR_ENV_TOGGLE";
// Names are compared whole, and the longest one looked for, "tcp.foldercomp", fits with room to
// spare.
constexpr int kThingNameBytes = 32;

/// Distances from the host's send-list rectangle to where a click moves a send's fader.
constexpr int kEmptyListOffset = -2;
constexpr int kFaderEndMargin = 19;
constexpr int kFaderOffsetFromEnd = 9;

/// The buttons whose press the hook keeps from the host, to act on the release.
enum class PanelButton { None, Solo, RecordArm, FolderCompact, Folder };

// Set by OnPress and cleared by the release that matches it.
PanelButton g_TrackPanelPressedButton = PanelButton::None;
// The track may be deleted while its name is being edited, so the pointer is checked before it is
// used again.
MediaTrack* g_RenameTrack = nullptr;
std::string g_RenameOldName;

UntilUnload<Subclass> g_TrackPanelHook;

struct PointedThing {
    POINT screen{};
    MediaTrack* track = nullptr;
    std::string name;
};

// Asks for the cursor's present position instead of unpacking the message's, as the host's lookups
// want screen coordinates.
PointedThing ThingUnderCursor()
{
    PointedThing thing;
    GetCursorPos(&thing.screen);
    thing.track = reaper::GetTrackFromPoint(thing.screen.x, thing.screen.y, nullptr);
    // Zeroed, so that the name reads as empty if the host writes nothing.
    std::array<char, kThingNameBytes> name{};
    reaper::GetThingFromPoint(thing.screen.x, thing.screen.y, name.data(),
                              static_cast<int>(name.size()));
    thing.name = name.data();
    return thing;
}

bool IsEnvelopeToggleOn()
{
    return GetActionToggleState(kEnvelopeToggleId) == ToggleState::On;
}

/// Shows the fader's envelope as the user grabs the fader.
void ShowGrabbedEnvelope(MediaTrack* track, bool volume)
{
    if (!IsEnvelopeToggleOn() || !g_AutoAddEnvelopes || !track || IsRecording())
        return;
    // These chunk names stand for the volume and pan envelopes after the effects; the pre-FX ones
    // lack the 2.
    TrackEnvelope* envelope =
        reaper::GetTrackEnvelopeByChunkName(track, volume ? "<VOLENV2" : "<PANENV2");
    if (!envelope || !reaper::ValidatePtr(envelope, "TrackEnvelope*"))
        return;
    CreateTrackVolPanEnvelope(track, volume);
    if (!volume)
        reaper::Envelope_SortPoints(envelope);
    ShowOnlyEnvelopeOnTrack(track, envelope);
    if (!volume)
        CreateTrackVolPanEnvelope(track, false);
}

// Replaces only the x of a mouse message. The row stays as it came, since it is in client
// coordinates already; the 0 merely completes the point to convert.
LPARAM WithClientX(HWND panel, int screenX, LPARAM lParam)
{
    POINT point{screenX, 0};
    ScreenToClient(panel, &point);
    return MAKELPARAM(point.x, GET_Y_LPARAM(lParam));
}

/// A press on the send list is moved onto a send's fader, so that the host starts a drag.
LRESULT PressSendList(WindowMessage& message, const PointedThing& thing)
{
    // Left, top, width and height on the screen; a missing number reads 0.
    int numbers[4] = {};
    // The host's own layout, not project text: a short buffer holds it.
    std::array<char, 128> rect{};
    reaper::GetSetMediaTrackInfo_String(thing.track, "P_UI_RECT:tcp.sendlist", rect.data(), false);
    int index = 0;
    // Empty tokens are skipped, so that a double blank does not shift the numbers, and the index
    // test keeps a longer answer inside the array.
    for (const std::string& token : SplitText(rect.data(), ' ')) {
        if (!token.empty() && index < 4)
            numbers[index++] = ParseIntText(token);
    }
    const int x = numbers[0];
    const int width = numbers[2];

    LPARAM press = message.lParam;
    // Without sends there is no fader to grab, so the press goes just left of the list: a list at
    // 100 gives 98.
    if (reaper::GetTrackNumSends(thing.track, reaper::kSendCategory) <= 0) {
        press = WithClientX(message.window, x + kEmptyListOffset, press);
    } else {
        // For a list at 100 with a width of 80, a press from 100 to 161 is moved to 171. One
        // further right is already near the fader and stays where it is.
        if (IsBetween(static_cast<int>(thing.screen.x), x, x + width - kFaderEndMargin))
            press = WithClientX(message.window, x + width - kFaderOffsetFromEnd, press);
        if (IsEnvelopeToggleOn()) {
            ArmSendTouch(thing.track);
            message.Forward(message.wParam, press);
            PostMessageW(message.window, WM_MOUSEMOVE, 0,
                         MAKELPARAM(GET_X_LPARAM(press) + 1, GET_Y_LPARAM(press)));
        }
    }
    return message.Forward(message.wParam, press);
}

// A result means that the host never sees the press, while an empty one lets it through. Solo and
// record arm are withheld only when their settings are on; the folder buttons are withheld in
// either case.
std::optional<LRESULT> OnPress(WindowMessage& message)
{
    const PointedThing thing = ThingUnderCursor();
    const auto consume = [](PanelButton button) {
        g_TrackPanelPressedButton = button;
        return std::optional<LRESULT>{0};
    };
    if (g_AutoExSolo && thing.name == "tcp.solo")
        return consume(PanelButton::Solo);
    if (g_AutoExRec && thing.name == "tcp.recarm")
        return consume(PanelButton::RecordArm);
    if (thing.name == "tcp.foldercomp")
        return consume(PanelButton::FolderCompact);
    if (thing.name == "tcp.folder")
        return consume(PanelButton::Folder);
    // The envelope is brought up first, and the press then goes on to the host, which starts its
    // usual fader drag.
    if (thing.name == "tcp.volume" || thing.name == "tcp.pan")
        ShowGrabbedEnvelope(thing.track, thing.name == "tcp.volume");
    else if (thing.name == "tcp.sendlist" && thing.track)
        return PressSendList(message, thing);
    return std::nullopt;
}

/// 0 and 1 go to 2, everything else to 0; with a key or button held, to 1.
void CycleFolderCompact(MediaTrack* track)
{
    const int value = GetInt(track, "I_FOLDERCOMPACT");
    // This runs on the release; at the press, the clicking button itself would count as held.
    const int next = IsAnyButtonOrModifierDown() ? 1 : (value == 0 || value == 1 ? 2 : 0);
    SetNumber(track, "I_FOLDERCOMPACT", next);
}

// Answers only releases whose press was withheld, since the host knows nothing of those. They are
// consumed even when no track lies under the cursor.
std::optional<LRESULT> OnRelease()
{
    const PointedThing thing = ThingUnderCursor();
    // A match also clears the remembered press, so the setting has to be tested before this is
    // called.
    const auto releases = [&](PanelButton button, std::string_view name) {
        if (g_TrackPanelPressedButton != button || thing.name != name)
            return false;
        g_TrackPanelPressedButton = PanelButton::None;
        return true;
    };
    const int held = ReadHeldKeys();
    if (g_AutoExSolo && releases(PanelButton::Solo, "tcp.solo")) {
        if (thing.track)
            ExclusiveSoloOrArm(thing.track, GetInt(thing.track, "I_SOLO"), held, true);
        return 0;
    }
    if (g_AutoExRec && releases(PanelButton::RecordArm, "tcp.recarm")) {
        if (thing.track)
            ExclusiveSoloOrArm(thing.track, GetInt(thing.track, "I_RECARM"), held, false);
        return 0;
    }
    if (releases(PanelButton::FolderCompact, "tcp.foldercomp")) {
        if (thing.track)
            CycleFolderCompact(thing.track);
        return 0;
    }
    if (releases(PanelButton::Folder, "tcp.folder")) {
        if (thing.track)
            MoveOverlaidEnvelopesToLanes(thing.track);
        return 0;
    }
    return std::nullopt;
}

/// A name typed for one track goes to every selected track.
void FollowRename(WPARAM wParam)
{
    // For a message from a control, the high word of wParam is its notification code.
    switch (HIWORD(wParam)) {
    case EN_SETFOCUS:
        // The notification does not say whose name is edited, so the last touched track is taken
        // to be the one.
        g_RenameTrack = reaper::GetLastTouchedTrack();
        g_RenameOldName = GetText(g_RenameTrack, "P_NAME");
        g_TrackRenameState = 1;
        break;
    case EN_KILLFOCUS:
        if (g_TrackRenameState == 1 && IsValid(g_RenameTrack)) {
            const std::string name{GetText(g_RenameTrack, "P_NAME")};
            // An unchanged name is not spread, so entering and leaving the field does not level
            // the names of the selected tracks.
            if (name != g_RenameOldName && reaper::CountSelectedTracks(nullptr) > 1) {
                for (MediaTrack* track : SelectedTracks()) {
                    if (track != g_RenameTrack)
                        SetText(track, "P_NAME", name);
                }
            }
            reaper::UpdateTimeline();
        }
        // Back to idle, so that focus changes are ignored until the host's rename command arms the
        // state again. A focus loss while it is still 0 copies nothing but ends up here as well.
        g_RenameTrack = nullptr;
        g_TrackRenameState = -1;
        break;
    default: break;
    }
}

// The wheel message carries Shift and Ctrl but not Alt, so Alt is read from the keyboard; a
// negative state means that the key is down.
bool IsPlainWheel(WPARAM wParam)
{
    const WORD keys = GET_KEYSTATE_WPARAM(wParam);
    return (keys & (MK_SHIFT | MK_CONTROL)) == 0 && GetAsyncKeyState(VK_MENU) >= 0;
}

LRESULT TrackPanelWndProc(WindowMessage& message)
{
    switch (message.id) {
    case WM_MOUSEWHEEL:
        if (!IsPlainWheel(message.wParam))
            break;
        QueueTrackPanelVScroll(static_cast<int>(message.wParam), false);
        return 1;
    case WM_LBUTTONDOWN:
        if (const auto result = OnPress(message))
            return *result;
        break;
    case WM_LBUTTONUP:
        if (const auto result = OnRelease())
            return *result;
        break;
    case WM_COMMAND:
        // Idle state skips this, and in any state the message still goes on to the host.
        if (g_TrackRenameState == 0 || g_TrackRenameState == 1)
            FollowRename(message.wParam);
        break;
    default: break;
    }
    return message.Forward();
}

void HookTrackPanel()
{
    if (HWND panel = GetTcpDisplayWindow())
        g_TrackPanelHook.Emplace(panel, "the track panel", TrackPanelWndProc);
}

} // namespace

bool InstallTrackPanelHook()
{
    HookTrackPanel();
    // The result is that of the setting alone; a panel window that was not found does not show in
    // it.
    return SetConfigInt("soloip", 1);
}

void ReinstallTrackPanelHook()
{
    // The request is kept while something is held, so the hook is not replaced in the middle of a
    // drag.
    if (!g_TrackPanelReinstallPending || IsAnyButtonOrModifierDown())
        return;
    HookTrackPanel();
    g_TrackPanelReinstallPending = false;
}

void ExclusiveSoloOrArm(MediaTrack* track, int current, int heldKeys, bool solo)
{
    const char* field = solo ? "I_SOLO" : "I_RECARM";
    // A solo that is off goes to 2, the host's solo in place, and one that is on in either form
    // goes to 0.
    const int value = current < 1 ? 2 : 0;
    SetNumber(track, field, value);
    if (heldKeys != 0)
        return;
    const bool selected = GetInt(track, "I_SELECTED") >= 1;
    for (MediaTrack* other : Tracks()) {
        if (other == track)
            continue;
        // Say A and B are selected, C is soloed, and A is clicked while off: A and B get 2, and C
        // gets 0. Had A not been selected, B would be switched off too if it was on.
        if (selected && GetFlag(other, "I_SELECTED"))
            SetNumber(other, field, value);
        else if (GetInt(other, field) >= 1)
            SetNumber(other, field, 0);
    }
}

void MoveOverlaidEnvelopesToLanes(MediaTrack* track)
{
    for (int i = 0; i < reaper::CountTrackEnvelopes(track); ++i) {
        TrackEnvelope* envelope = reaper::GetTrackEnvelope(track, i);
        // Hidden envelopes stay as they are, and those already in a lane need no edit.
        if (IsEnvelopeInOwnLane(envelope) || !IsEnvelopeLaneShown(envelope))
            continue;
        EnvelopeModel model{envelope};
        model.SetInLane(true);
        model.Commit();
    }
}

RECT GetTrackPanelRowRect(MediaTrack* track)
{
    RECT panel{};
    GetWindowRect(GetTcpDisplayWindow(), &panel);
    // The host gives the row relative to the panel: a panel at 100 and a row at 40 with height 60
    // give 140 to 200. For a track scrolled out above, the row is negative and the rectangle
    // starts above the panel.
    const int top = panel.top + GetInt(track, "I_TCPY");
    return {panel.left, top, panel.right, top + GetInt(track, "I_TCPH")};
}

// The last count is shared by all callers, so a change is reported to the first one that asks.
// Adding one track and removing another between two calls goes unnoticed.
bool TrackCountChanged()
{
    static ChangeDetector<int> last;
    return last.Changed(reaper::CountTracks(nullptr));
}

} // namespace orvik
