/*
 * Builds a MIDI editor out of child windows and paints a take's notes and keyboard. The
 * constructor makes the children, enters the editor in the host's MidiEditors, then lays out and
 * shows the window; after that, messages for sizing, activation and destruction keep the layout
 * and that entry up to date. The note view and the keyboard each look the take up again on every
 * paint and place their rows by the same formula, so that keys and notes line up.
 */
#include "gui/midi_editor_window.h"

#include "gui/palette.h"
#include "model/host.h"
#include "model/midi_editors.h"
#include "model/project/handles.h"
#include "model/project/midi.h"
#include "model/project/take.h"
#include "model/project/tokens.h"

#include <cmath>

namespace standin {
namespace {

constexpr wchar_t kEditorClass[] = L"REAPERmidieditorwnd";
constexpr wchar_t kChildClass[] = L"REAPERMIDIChild";
constexpr int kToolbarId = 1290;
constexpr int kCloseCommand = 2;
constexpr int kStripWidth = 16;
constexpr int kControlSize = 24;
// The rows of both the keyboard and the note view start below this height, so the two must go on
// sharing it.
constexpr int kRulerHeight = 64;

/// The controls that sit in a row beside the toolbar, from the left.
constexpr int kRowControlIds[] = {1259, 1158, 1160, 1137, 1138, 1224, 1145, 1260, 1262,
                                  1225, 1253, 1227, 1226, 1261, 1146, 1285, 1286};
/// Controls at the right end of the toolbar's row.
constexpr int kEdgeControlIds[] = {1007, 1006};
/// Controls at the toolbar's left end.
constexpr int kLeftControlIds[] = {1143, 1140, 1141, 1142, 1144, 1139};
constexpr int kFullHeightStripId = 1002;

/// The view that the take's "CFGEDITVIEW" line describes: ticks at the left edge, pixels per tick,
/// rows scrolled off the top and row height.
struct NoteViewState {
    double startTicks = 0;
    double pixelsPerTick = 0.1;
    // With 60 rows scrolled off, the top row shows note 67, as 127 - 67 - 60 is 0.
    int firstRow = 60;
    int rowHeight = 12;
};

// Without MIDI or without the line, all four defaults apply together. A line "CFGEDITVIEW 0 0.1 60
// 12" gives the same view as the defaults.
NoteViewState ReadViewState(const Take& take)
{
    const MidiSequence* midi = take.Midi();
    const Chunk* line = midi ? FindLine(midi->trailer, "CFGEDITVIEW") : nullptr;
    if (!line)
        return {};
    const Tokens tokens{line->line};
    return {tokens.Number(1), tokens.Number(2), tokens.Integer(3), tokens.Integer(4)};
}

/// Paints the take's notes in rows of note numbers below a ruler, as the editor's view describes.
class NoteViewWindow final : public Window {
public:
    NoteViewWindow(HWND parent, MediaItem_Take* take)
        : Window{{.className = kChildClass,
                  .title = "midiview",
                  .parent = parent,
                  .id = MidiEditorWindow::kNoteViewId}},
          take_{take}
    {}

private:
    /// A guess: a right-button drag in the note view holds the mouse until a button comes up, so
    /// the rest of a drag that began elsewhere reaches it.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RBUTTONDOWN)
            SetCapture(Handle());
        // Either button's release ends the drag, but only while this window holds the capture;
        // otherwise another window of the thread would lose its own. The message still goes on to
        // the base class.
        if ((message == WM_LBUTTONUP || message == WM_RBUTTONUP) && GetCapture() == Handle())
            ReleaseCapture();
        return Window::HandleMessage(message, wParam, lParam);
    }

    void Paint(Canvas& canvas) override
    {
        const Rect area = canvas.Area();
        canvas.Fill(area, palette::kArrange);
        canvas.Fill({area.x, area.y, area.width, kRulerHeight}, palette::kTrackPanel);
        // The take may have gone since the last paint, so the pointer is looked up, not followed.
        // With no take or no MIDI, only the background and the ruler are painted.
        const Take* take = Find(take_);
        if (!take || !take->Midi())
            return;
        const NoteViewState view = ReadViewState(*take);
        // Written as a negated comparison so that a zoom that is not a number is turned away as
        // well as zero and negative ones.
        if (view.rowHeight <= 0 || !(view.pixelsPerTick > 0))
            return;
        for (int note = 0; note < 128; ++note) {
            const int top = RowTop(view, note);
            // Notes divisible by 12 are the Cs, so a line along the bottom of their rows parts the
            // octaves.
            if (note % 12 == 0)
                canvas.Fill({area.x, top + view.rowHeight - 1, area.width, 1}, palette::kBeatLine);
        }
        for (const MidiNote& note : take->Midi()->notes) {
            // At 0.1 pixels per tick and a view that starts at tick 0, a note from tick 960 to
            // 1440 spans x 96 to 144.
            const int left = ToInteger((note.start - view.startTicks) * view.pixelsPerTick);
            const int right = ToInteger((note.end - view.startTicks) * view.pixelsPerTick);
            // A note shorter than a pixel at this zoom still gets one pixel, so that it can be
            // seen.
            const Rect bounds{left, RowTop(view, note.pitch), std::max(right - left, 1),
                              view.rowHeight};
            canvas.Fill(bounds, note.selected ? palette::kSelection : palette::kItem);
        }
    }

    static int RowTop(const NoteViewState& view, int note)
    {
        // Higher notes lie higher up. With the default view, note 67 starts at 64, right below the
        // ruler, and note 60 seven rows lower, at 64 + 7 * 12 = 148.
        return kRulerHeight + (127 - note - view.firstRow) * view.rowHeight;
    }

    MediaItem_Take* take_;
};

/// A part of the editor that shows only its colour.
class PlainChild final : public Window {
public:
    PlainChild(HWND parent, int id, std::string_view title, COLORREF color)
        : Window{{.className = kChildClass, .title = title, .parent = parent, .id = id}},
          color_{color}
    {}

private:
    void Paint(Canvas& canvas) override
    {
        canvas.Fill(canvas.Area(), color_);
        canvas.Frame(canvas.Area(), palette::kDivider);
    }

    COLORREF color_;
};

/// White keys with black ones over them, in rows of the note view's height.
class PianoWindow final : public Window {
public:
    PianoWindow(HWND parent, MediaItem_Take* take)
        : Window{{.className = kChildClass,
                  .title = "midipianoview",
                  .parent = parent,
                  .id = MidiEditorWindow::kPianoViewId}},
          take_{take}
    {}

private:
    void Paint(Canvas& canvas) override
    {
        const Rect area = canvas.Area();
        canvas.Fill(area, palette::kText);
        const Take* take = Find(take_);
        const NoteViewState view = take ? ReadViewState(*take) : NoteViewState{};
        if (view.rowHeight <= 0)
            return;
        // One bit for each semitone above C: bits 1, 3, 6, 8 and 10 are set, for C#, D#, F#, G#
        // and A#. Note 61 is 1 modulo 12, so it is black.
        constexpr int kBlackKeys = 0x54A;
        for (int note = 0; note < 128; ++note) {
            // The same formula as the note view's RowTop; changing one alone would shift the keys
            // against the notes.
            const int top = kRulerHeight + (127 - note - view.firstRow) * view.rowHeight;
            if (kBlackKeys >> (note % 12) & 1)
                canvas.Fill({area.x, top, area.width * 3 / 5, view.rowHeight}, palette::kDarkText);
            else if (note % 12 == 4 || note % 12 == 11)
                canvas.Fill({area.x, top, area.width, 1}, palette::kDimText);
        }
        // Painted last, to cover the keys of rows that are scrolled up into the ruler's height.
        canvas.Fill({area.x, area.y, area.width, kRulerHeight}, palette::kWindow);
    }

    MediaItem_Take* take_;
};

// Gives a plain part the button colour unless told otherwise; the toolbar and the strip at the
// right pass colours of their own.
std::unique_ptr<Window> MakeChild(HWND parent, int id, std::string_view title = {},
                                  COLORREF color = palette::kButton)
{
    return std::make_unique<PlainChild>(parent, id, title, color);
}

} // namespace

MidiEditorWindow::MidiEditorWindow(Host& host, HWND owner, MediaItem_Take* take, Rect bounds)
    : Window{{.className = kEditorClass,
              .title = "MIDI take",
              .parent = owner,
              .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
              .bounds = bounds}},
      host_{host}
{
    const HWND self = Handle();
    children_.push_back(
        MakeChild(self, kToolbarId, "MIDI piano roll toolbar", palette::kTrackPanel));
    for (const int id : kRowControlIds)
        children_.push_back(MakeChild(self, id));
    for (const int id : kEdgeControlIds)
        children_.push_back(MakeChild(self, id));
    for (const int id : kLeftControlIds)
        children_.push_back(MakeChild(self, id));
    children_.push_back(std::make_unique<PianoWindow>(self, take));
    // A borrowed pointer: children_ owns the window, and growth of the vector moves only the
    // owning pointers, so this one stays valid.
    noteView_ = children_.emplace_back(std::make_unique<NoteViewWindow>(self, take)).get();
    children_.push_back(MakeChild(self, kFullHeightStripId, {}, palette::kWindow));

    MidiEditors& editors = host_.Get<MidiEditors>();
    // The entry exists before the window is shown, since showing it can already bring a
    // WM_ACTIVATE that marks this editor as the active one.
    editors.open.push_back({.window = self, .take = take});
    editors.active = self;
    editors.lastFocused = self;
    LayOut();
    ShowWindow(self, SW_SHOW);
}

MidiEditorWindow::~MidiEditorWindow()
{
    // Once this body ends, virtual calls reach Window's HandleMessage and no longer this class's,
    // so a WM_DESTROY sent later would not close the entry.
    host_.Get<MidiEditors>().Close(Handle());
}

HWND MidiEditorWindow::Toolbar() const
{
    return Child(kToolbarId);
}

void MidiEditorWindow::LayOut() const
{
    RECT client{};
    GetClientRect(Handle(), &client);
    const int width = client.right;
    const int height = client.bottom;
    const int below = height - kToolbarHeight;
    const auto place = [this](int id, Rect bounds) {
        // A size message can come while a child does not exist; that child is passed over.
        if (const HWND child = Child(id))
            SetWindowPos(child, nullptr, bounds.x, bounds.y, bounds.width, bounds.height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(kToolbarId, {0, 0, width, kToolbarHeight});
    int x = 4;
    for (const int id : kLeftControlIds) {
        place(id, {x, 3, kControlSize, kControlSize});
        x += kControlSize + 2;
    }
    // x runs on from the left controls: six steps of 26 from 4 put the first of these at 160.
    for (const int id : kRowControlIds) {
        place(id, {x, 3, kControlSize, kControlSize});
        x += kControlSize + 2;
    }
    // Measured from the right edge, so these two follow the width: in a client area 800 wide they
    // start at 748 and 774.
    place(kEdgeControlIds[0], {width - 2 * (kControlSize + 2), 3, kControlSize, kControlSize});
    place(kEdgeControlIds[1], {width - (kControlSize + 2), 3, kControlSize, kControlSize});
    place(kPianoViewId, {0, kToolbarHeight, kPianoWidth, below});
    // Takes what the keyboard and the strip leave: of a width of 800, it gets 684, from x 100 to
    // 784, where the strip begins.
    place(kNoteViewId, {kPianoWidth, kToolbarHeight, width - kPianoWidth - kStripWidth, below});
    place(kFullHeightStripId, {width - kStripWidth, kToolbarHeight, kStripWidth, below});
}

LRESULT MidiEditorWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    MidiEditors& editors = host_.Get<MidiEditors>();
    switch (message) {
    case WM_SIZE: LayOut(); return 0;
    case WM_ACTIVATE:
        // Only the low word holds the activation state; the high word tells whether the window is
        // minimised. Losing activation changes nothing here, so the editor stays on record as
        // active until another one takes over or it closes.
        if (LOWORD(wParam) != WA_INACTIVE) {
            editors.active = Handle();
            editors.lastFocused = Handle();
        }
        break;
    case WM_COMMAND:
        // The whole wParam is compared, so the high word must be 0, as it is from a menu or a
        // button click. A docked editor passes the command on to the base class.
        if (wParam == kCloseCommand && !docked) {
            // WM_DESTROY comes back into this method before the call returns, so the editor's
            // entry is closed by then. Returning at once keeps the destroyed handle from further
            // use.
            DestroyWindow(Handle());
            return 0;
        }
        break;
    case WM_DESTROY: editors.Close(Handle()); break;
    default: break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace standin
