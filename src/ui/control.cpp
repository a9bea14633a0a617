/*
 * Creates and drives the native child window behind a control, and keeps what controls share: the
 * id counter, the live count and one font. The base constructor takes an id and a share of the
 * font; the subclass then creates the window. Messages to it pass through `Send`, which first
 * checks that the window still exists, and incoming commands are matched by window handle and
 * notification code.
 */
#include "ui/control.h"

#include "base/numbers.h"
#include "core/host/theme_metrics.h"
#include "core/plugin_record.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "ui/dialog_window.h"

namespace orvik {
namespace {

constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr int kFontHeight = 14;

int g_LiveControlCount = 0;

/// The controls share one font, which goes with the last of them.
std::weak_ptr<HFONT__> g_ControlFont;

// Only a weak reference stays here, so the theme scale is read again only after the last control
// has gone. At a scale of 1.5 the height is 21.
std::shared_ptr<HFONT__> ShareControlFont()
{
    std::shared_ptr<HFONT__> font = g_ControlFont.lock();
    if (!font) {
        font = UniqueHandle<HFONT>{CreateFontW(RoundToInt(GetThemeDpiScale() * kFontHeight), 0, 0,
                                               0, FW_LIGHT, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                               DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial")};
        g_ControlFont = font;
    }
    return font;
}

/// Ids travel in 16 bits, and a dialog reports Escape as a click on IDCANCEL.
int TakeControlId()
{
    // Wraps from 32767 to 1, since 32767 % 32767 + 1 is 1. Counting from 0 gives 1, then skips 2,
    // which is IDCANCEL, and gives 3.
    do
        g_NextControlId = g_NextControlId % MAXSHORT + 1;
    while (g_NextControlId == IDCANCEL);
    return g_NextControlId;
}

} // namespace

ControlBounds GetClientBounds(HWND window)
{
    // A client rectangle starts at 0,0, so right and bottom are its size; the zeros remain if the
    // call fails.
    RECT client{};
    GetClientRect(window, &client);
    return {.width = client.right, .height = client.bottom};
}

WinControl::WinControl(DialogWindow& parent, int id)
    : m_parent{parent}, m_id{id != 0 ? id : TakeControlId()}, m_font{ShareControlFont()}
{
    ++g_LiveControlCount;
}

WinControl::~WinControl()
{
    --g_LiveControlCount;
}

void WinControl::SetVisible(bool visible)
{
    ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
}

void WinControl::SetEnabled(bool enabled)
{
    EnableWindow(Handle(), enabled);
}

void WinControl::SetPosition(int x, int y)
{
    SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | kQuietly);
}

void WinControl::SetBounds(ControlBounds bounds)
{
    if (!Handle() || bounds.width <= 0 || bounds.height <= 0)
        return;
    const POINT position = OuterCorner(GetParent(m_window));
    // Skips the call when nothing changes. The braces follow the struct's order: x, width, y,
    // height.
    if (bounds != ControlBounds{position.x, GetWidth(), position.y, GetHeight()})
        SetWindowPos(m_window, nullptr, bounds.x, bounds.y, bounds.width, bounds.height, kQuietly);
}

void WinControl::SetSize(int width, int height)
{
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | kQuietly);
}

std::string WinControl::GetText() const
{
    return ReadWindowText(Handle());
}

void WinControl::SetText(std::string_view text)
{
    WriteWindowText(Handle(), text);
}

int WinControl::GetLiveControlCount()
{
    return g_LiveControlCount;
}

bool WinControl::CreateNativeWindow(const NativeWindow& description)
{
    const ControlBounds& bounds = description.bounds;
    // For a child window the menu parameter carries the control's id.
    m_window = CreateWindowExW(0, description.className, ToWide(description.text).c_str(),
                               WS_CHILD | WS_TABSTOP | description.style, bounds.x, bounds.y,
                               bounds.width, bounds.height, m_parent.Handle(),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_id)),
                               g_ModuleInstance, nullptr);
    if (description.usesFont)
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), TRUE);
    if (description.visible)
        ShowWindow(m_window, SW_SHOW);
    return m_window != nullptr;
}

LRESULT WinControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // A lost window answers 0, so a caller for whom 0 is a real answer must check `Handle()`
    // itself.
    return Handle() ? SendMessageW(m_window, message, wParam, lParam) : 0;
}

bool WinControl::IsOwnCommand(UINT message, WPARAM wParam, LPARAM lParam, int code) const
{
    // Menu commands arrive with a null `lParam`; without the `m_window` test they would match a
    // control that has no window.
    return message == WM_COMMAND && m_window && reinterpret_cast<HWND>(lParam) == m_window &&
           HIWORD(wParam) == code;
}

void WinControl::Notify(GenericNotifications notification) const
{
    CallIfSet(onNotification, notification);
}

POINT WinControl::OuterCorner(HWND seenFrom) const
{
    RECT outer{};
    if (!GetWindowRect(Handle(), &outer))
        return {};
    // From screen to client coordinates: a corner at 110,220 seen from a client area that starts
    // at 100,200 becomes 10,20.
    POINT corner{outer.left, outer.top};
    ScreenToClient(seenFrom, &corner);
    return corner;
}

} // namespace orvik
