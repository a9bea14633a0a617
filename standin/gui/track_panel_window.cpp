/*
 * Paints a panel for each visible track row and turns mouse presses and a rename field into
 * changes of the project. The layout code gives its rectangles in screen coordinates, so painting
 * shifts them into the client area and a press is converted the other way before the hit test. A
 * press also sets the project's last touched track, and that is the track whose name the rename
 * command edits. The field is a child window, so its notifications come back here as WM_COMMAND.
 */
#include "gui/track_panel_window.h"

#include "gui/palette.h"
#include "gui/wide.h"
#include "model/host.h"
#include "model/layout/hit_test.h"
#include "model/layout/lanes.h"
#include "model/layout/track_panel.h"
#include "model/project/fader.h"
#include "model/project/tokens.h"

#include <algorithm>
#include <string>
#include <utility>

#include <windowsx.h>

namespace standin {
namespace {

constexpr int kRenameTrack = 40696;
constexpr int kRenameFieldId = 1;
constexpr int kColorStripWidth = 3;
constexpr int kThumbWidth = 6;
constexpr int kLaneNameInset = 24;
// The fader position that puts the volume thumb at the right end: 500 gives a share of 0.5, and
// PaintSlider clamps anything higher.
constexpr double kFaderTop = 1000.0;

void PaintButton(Canvas& canvas, Rect bounds, std::string_view label, bool on, COLORREF onColor)
{
    canvas.Fill(bounds, on ? onColor : palette::kButton);
    canvas.Text(bounds, label, palette::kText, DT_CENTER);
}

// The share places the thumb's left edge, which travels the width less the thumb's own. In bounds
// 66 wide, 0.5 puts it 30 from the left and 1 puts it at 60, flush with the right edge.
void PaintSlider(Canvas& canvas, Rect bounds, double share)
{
    const int offset = ToInteger(std::clamp(share, 0.0, 1.0) * (bounds.width - kThumbWidth));
    canvas.Fill({bounds.x, bounds.Center().y - 1, bounds.width, 2}, palette::kButton);
    canvas.Fill({bounds.x + offset, bounds.y + 2, kThumbWidth, bounds.height - 4}, palette::kFader);
}

// Sends to Bass and Drums give "To Bass, Drums"; a track without sends gives an empty text.
std::string SendList(const Track& track)
{
    std::string list;
    for (const Send* send : track.sends)
        list += (list.empty() ? "To " : ", ") + send->destination->name;
    return list;
}

// A control whose name has no branch here is left unpainted, and so is the folder button of a
// track that opens no folder. Pan runs from -1 to 1, so -0.5 becomes a share of 0.25.
void PaintControl(Canvas& canvas, const Track& track, std::string_view name, Rect bounds)
{
    if (name == "tcp.label")
        canvas.Text(bounds, track.IsMaster() ? "Master" : track.name, palette::kText);
    else if (name == "tcp.recarm")
        PaintButton(canvas, bounds, "R", track.recordArmed != 0, palette::kRecord);
    else if (name == "tcp.mute")
        PaintButton(canvas, bounds, "M", track.muted, palette::kMute);
    else if (name == "tcp.solo")
        PaintButton(canvas, bounds, "S", track.solo != 0, palette::kSolo);
    else if (name == "tcp.volume")
        PaintSlider(canvas, bounds, AmplitudeToFader(track.volume) / kFaderTop);
    else if (name == "tcp.pan")
        PaintSlider(canvas, bounds, (track.pan + 1) / 2);
    else if (name == "tcp.sendlist")
        canvas.Text(bounds, SendList(track), palette::kDimText);
    else if (name == "tcp.foldercomp" && track.folderDepth > 0)
        canvas.Text(bounds, track.folderCompact == 0 ? "-" : "+", palette::kText, DT_CENTER);
}

/// `origin` is the window's corner on the screen.
void PaintPanel(Host& host, Canvas& canvas, const Track& track, Point origin)
{
    // With the window's corner at y 200, a control at y 300 on the screen is painted at y 100.
    const auto toClient = [origin](Rect rect) {
        return Rect{rect.x - origin.x, rect.y - origin.y, rect.width, rect.height};
    };
    const Rect panel = toClient(PanelBounds(host, track));
    // One pixel less than the full height, so that a line of the background that Paint filled in
    // first separates the tracks.
    canvas.Fill({0, panel.y, panel.width, panel.height - 1},
                track.selected ? palette::kSelectedTrackPanel : palette::kTrackPanel);
    canvas.Fill({0, panel.y, kColorStripWidth, panel.height - 1},
                palette::CustomOr(track.color, palette::kItem));
    for (const PanelControl& control : PanelControls(host, track))
        PaintControl(canvas, track, control.name, toClient(control.bounds));

    // A lane's top is counted from the top of its track's panel. Envelopes without a lane of their
    // own get no strip here.
    for (const auto& [envelope, span] : EnvelopeLanes(host, track)) {
        if (!envelope->inOwnLane)
            continue;
        canvas.Fill({0, panel.y + span.top, panel.width, span.height - 1}, palette::kWindow);
        canvas.Text({kLaneNameInset, panel.y + span.top, panel.width, span.height},
                    envelope->Name(), palette::kEnvelope);
    }
}

} // namespace

TrackPanelWindow::TrackPanelWindow(Host& host, HWND parent)
    : Window{{.className = L"REAPERTCPDisplay", .parent = parent}}, host_{host}
{
    // The effect captures this window, so it must not outlive it; the destructor sees to that.
    host_.commands.Define({.id = kRenameTrack, .effect = [this](Host&) { OpenRenameField(); }});
}

TrackPanelWindow::~TrackPanelWindow()
{
    // Defines the command again without an effect, so that running it later does not call into a
    // destroyed window. The host must therefore outlive the panel.
    host_.commands.Define({.id = kRenameTrack});
}

// A guess: the field gives the track each change of its text at once, and closes when it loses
// the focus, as after Enter.
void TrackPanelWindow::OpenRenameField()
{
    Track* track = Resolve(host_.ActiveProject().lastTouchedTrack);
    // While a field is open, running the command again leaves it and its text alone.
    if (!track || renameField_)
        return;
    const Rect label = PanelControlBounds(host_, *track, "tcp.label");
    // A label without width leaves no place for the field.
    if (label.width <= 0)
        return;
    // A child window is placed in its parent's client area, but the label's bounds are on the
    // screen.
    POINT corner{label.x, label.y};
    ScreenToClient(Handle(), &corner);
    // The handle is stored only when this call returns, so a notification sent during creation
    // finds renameField_ null and is not taken for an edit.
    renameField_ = CreateWindowExW(0, L"EDIT", ToWide(track->name).c_str(),
                                   WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, corner.x, corner.y,
                                   label.width, label.height, Handle(),
                                   reinterpret_cast<HMENU>(kRenameFieldId), nullptr, nullptr);
    // Typing then goes to the field, and its later loss of focus is what closes it.
    SetFocus(renameField_);
}

void TrackPanelWindow::OnRenameField(WORD notification)
{
    Track* track = Resolve(host_.ActiveProject().lastTouchedTrack);
    if (notification == EN_CHANGE && track) {
        const int length = GetWindowTextLengthW(renameField_);
        // GetWindowTextW also writes a terminating null: "Bass" needs five units here, and the
        // resize below drops the fifth.
        std::wstring text(length + 1, L'\0');
        GetWindowTextW(renameField_, text.data(), length + 1);
        text.resize(length);
        track->name = ToUtf8(text);
        track->OwningProject().Changed(Change::Value);
    } else if (notification == EN_KILLFOCUS) {
        // The member is cleared before the window goes, so that notifications sent during the
        // destruction fail the check in HandleMessage and cannot destroy the field twice.
        DestroyWindow(std::exchange(renameField_, nullptr));
    }
}

LRESULT TrackPanelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kRenameFieldId && renameField_) {
        OnRenameField(HIWORD(wParam));
        return 0;
    }
    if (message != WM_LBUTTONDOWN)
        return Window::HandleMessage(message, wParam, lParam);
    // Must come before OnPress. Taking the focus closes an open rename field at once, while the
    // last touched track is still the one it was editing.
    SetFocus(Handle());
    OnPress(ToScreen(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
    return 0;
}

void TrackPanelWindow::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kArrange);
    // Only rows within the client height are asked for, and rows without height are passed over.
    for (const TrackRow& row : host_.layout.RowsBetween(0, canvas.Area().height)) {
        if (row.height > 0)
            PaintPanel(host_, canvas, *row.track, ToScreen(Handle(), {}));
    }
}

// The press selects a track only on the bare panel or the label; the buttons leave the selection
// as it is.
void TrackPanelWindow::OnPress(Point screen) const
{
    const Hit hit = HitTest(host_, screen);
    Track* track = hit.track;
    if (!track)
        return;

    Project& project = track->OwningProject();
    const auto announce = [&](TrackProperty property) {
        project.Changed(Change::Value);
        project.Notify(*track, property);
    };
    // Set for a press on any part of a track, including parts that have no branch below.
    project.lastTouchedTrack = track->Handle();
    if (hit.thing == "tcp.mute") {
        track->muted = !track->muted;
        announce(TrackProperty::Mute);
    } else if (hit.thing == "tcp.solo") {
        // Solo is a number: any value other than 0 turns to 0, and 0 turns to 1. Record arm below
        // works alike.
        track->solo = !track->solo;
        announce(TrackProperty::Solo);
    } else if (hit.thing == "tcp.recarm") {
        track->recordArmed = !track->recordArmed;
        announce(TrackProperty::RecordArm);
    } else if (hit.thing == "tcp" || hit.thing == "tcp.label") {
        // Selects the pressed track and deselects all others in its project.
        for (const auto& other : project.Tracks())
            other->Select(other.get() == track);
    }
    host_.GetDisplay().Invalidate();
}

} // namespace standin
