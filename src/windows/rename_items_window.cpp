#include "windows/rename_items_window.h"

#include "base/numbers.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/win32/screen_dpi.h"
#include "platform/win32/window_geometry.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/time_axis.h"
#include "ui/controls/line_edit.h"
#include "ui/dialog_window.h"

namespace orvik {
namespace {

constexpr SIZE kUnscaledWindow{208, 35};

class RenameItemsWin final : public DialogWindow {
public:
    RenameItemsWin(HWND parent, std::vector<MediaItem_Take*> takes)
        : DialogWindow{parent, "Rename Items", Kind::Child}, m_takes{std::move(takes)}
    {
        SetWindowLongW(parent, GWL_STYLE, GetWindowLongW(parent, GWL_STYLE) | WS_CLIPCHILDREN);

        MediaItem* item = reaper::GetMediaItemTake_Item(m_takes.front());
        m_edit.SetBounds(
            {.width = GetItemArrangeRect(item).item.width, .height = GetThemeFontLineHeight()});
        m_edit.SetText(GetText(m_takes.front(), "P_NAME"));
        m_edit.onFocusLost = [this] { OnRenameFocusLost(); };
        m_edit.SelectAll();
    }

    void FollowItem()
    {
        if (m_isFinished || !IsValid(m_takes.front()))
            return;
        MediaItem* item = reaper::GetMediaItemTake_Item(m_takes.front());
        const double start = GetNumber(item, "D_POSITION");
        const int left = TimeToArrangeX(start);
        const int right = TimeToArrangeX(start + GetNumber(item, "D_LENGTH"));
        const int top =
            GetInt(reaper::GetMediaItem_Track(item), "I_TCPY") + GetInt(item, "I_LASTY");
        const int height = GetThemeFontLineHeight();
        SetWindowPos(Handle(), nullptr, left, top - height, right - left, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }

private:
    void OnRenameFocusLost()
    {
        if (std::exchange(m_isFinished, true))
            return;
        const std::string name = m_edit.GetText();
        for (MediaItem_Take* take : m_takes) {
            if (IsValid(m_project) && IsValid(take, m_project))
                SetText(take, "P_NAME", name);
        }
        reaper::UpdateTimeline();
        Close();
    }

    ReaProject* m_project = ActiveProject();
    std::vector<MediaItem_Take*> m_takes;
    WinLineEdit& m_edit = Add<WinLineEdit>("");
    bool m_isFinished = false;
};

std::weak_ptr<RenameItemsWin> g_RenameWindow;

} // namespace

HWND OpenRenameItemsWindow(HWND parent)
{
    std::vector takes = CollectItemTakes(/*selectedOnly=*/true, /*activeOnly=*/true);
    if (takes.empty() || !parent)
        return nullptr;

    const auto window = OpenWindow<RenameItemsWin>(parent, std::move(takes));
    g_RenameWindow = window;
    // Centred by half its unscaled size, scaled before it is rounded. The arrange view moves it
    // onto the item as it paints.
    const double scale = GetDpiScale();
    const SIZE main = GetWindowSize(reaper::GetMainHwnd());
    const int mainCentreX = main.cx / 2;
    const int mainCentreY = main.cy / 2;
    window->SetSize(TruncToInt(kUnscaledWindow.cx * scale), TruncToInt(kUnscaledWindow.cy * scale));
    window->SetPosition(TruncToInt(mainCentreX - scale * kUnscaledWindow.cx * 0.5),
                        TruncToInt(mainCentreY - scale * kUnscaledWindow.cy * 0.5));
    return window->Handle();
}

void FollowRenamedItem()
{
    if (const auto window = g_RenameWindow.lock())
        window->FollowItem();
}

std::vector<MediaItem_Take*> CollectItemTakes(bool selectedOnly, bool activeOnly)
{
    std::vector<MediaItem_Take*> takes;
    for (MediaTrack* track : Tracks()) {
        for (MediaItem* item : ItemsOf(track)) {
            if (selectedOnly && !reaper::IsMediaItemSelected(item))
                continue;
            for (MediaItem_Take* take : TakesOf(item)) {
                if (take && (!activeOnly || take == reaper::GetActiveTake(item)))
                    takes.push_back(take);
            }
        }
    }
    return takes;
}

} // namespace orvik
