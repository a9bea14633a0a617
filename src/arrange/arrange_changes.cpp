#include "arrange/arrange_changes.h"

#include "base/change_detector.h"
#include "base/numbers.h"
#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "project/geometry/time_axis.h"

#include <utility>

namespace orvik {
namespace {

double WholeZoom()
{
    // Dropping the fraction keeps small zoom steps quiet: going from 100.2 to 100.9 is no change,
    // going on to 101.0 is one.
    return TruncToInt(reaper::GetHZoomLevel());
}

} // namespace

bool SelectedItemCountChanged()
{
    // The answer is used up by the call: a second caller in the same round would be told that
    // nothing changed.
    static ChangeDetector<int> last;
    return last.Changed(reaper::CountSelectedMediaItems(nullptr));
}

bool FirstSelectedItemChanged()
{
    static HandleChangeDetector<MediaItem> first;
    return first.Changed(reaper::GetSelectedMediaItem(nullptr, 0));
}

bool EditCursorChanged()
{
    static ChangeDetector<double> last;
    return last.Changed(reaper::GetCursorPosition());
}

bool HZoomChanged()
{
    static ChangeDetector<double> last;
    return last.Changed(WholeZoom());
}

bool HZoomChangedAlt()
{
    // A separate static from the one in HZoomChanged(), so two callers can each see the same zoom
    // change.
    static ChangeDetector<double> last;
    return last.Changed(WholeZoom());
}

bool HScrollPosChanged()
{
    static ChangeDetector<int> last;
    return last.Changed(GetArrangeScrollPosition(ScrollBar::Horizontal));
}

bool ArrangeViewStartChanged()
{
    static ChangeDetector<double> last;
    return last.Changed(GetArrangeViewRange().start);
}

bool ArrangeViewEndChanged()
{
    static ChangeDetector<double> last;
    return last.Changed(GetArrangeViewRange().end);
}

bool VScrollPosChanged()
{
    static ChangeDetector<int> last;
    return last.Changed(GetArrangeScrollPosition(ScrollBar::Vertical));
}

void InvalidateWholeWindow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // TRUE has the background erased as well when the window next paints.
    InvalidateRect(window, &client, TRUE);
}

void ReframeMidiEditor()
{
    // Without an active MIDI editor there is nothing to reframe, and the call does nothing.
    if (HWND__* editor = reaper::MIDIEditor_GetActive())
        RunInEditor(editor, MidiEditorCommand::Reframe);
}

} // namespace orvik
