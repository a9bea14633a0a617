/*
 * Creates Windows dialogs from an itemless template in memory and routes their messages to the C++
 * object behind each one. WM_INITDIALOG carries the object's pointer; `Attach` stores it in a map
 * keyed by handle, later messages are looked up there, and `Detach` takes the entry out before the
 * handle goes away. A modeless window is made by the constructor, while `RunModalLoop` blocks
 * until `EndModal`. A second list shares ownership of the windows that look after themselves, and
 * removing one from it may delete the object.
 */
#include "ui/dialog_window.h"

#include "base/until_unload.h"
#include "core/plugin_record.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/functions.h"
#include "platform/win32/device_context.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_geometry.h"
#include "ui/host_look.h"

#include <algorithm>
#include <unordered_map>

namespace orvik {
namespace {

constexpr UINT kQuietly = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr POINT kFirstPosition{20, 60};
constexpr UINT_PTR kUpdateTimer = 2500;
constexpr UINT kUpdateMilliseconds = 1000;

constexpr DWORD kFramedStyle = WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPCHILDREN;

/// A dialog without items. Windows reads the font only when the style has DS_SETFONT.
struct alignas(DWORD) DialogTemplate {
    DLGTEMPLATE header;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
    WORD pointSize = 8;
    wchar_t typeface[13] = L"MS Shell Dlg";
};

std::unordered_map<HWND, DialogWindow*> g_WindowsByHwnd;
UntilUnload<std::vector<std::shared_ptr<DialogWindow>>> g_SelfOwnedWindows;

void Disown(const DialogWindow* window)
{
    // Erasing may drop the last reference, so a caller must not touch the window afterwards unless
    // something else holds it, as `DialogWindowProc` does during a message.
    if (g_SelfOwnedWindows)
        std::erase_if(*g_SelfOwnedWindows,
                      [&](const auto& owned) { return owned.get() == window; });
}

} // namespace

int MeasureControlTextHeight(HWND window)
{
    const WindowContext context{window};
    if (!window || !context.Get())
        return -1;
    // A fresh context has the system font selected, so without this the height would not be that
    // of the window's own text.
    const ScopedSelection font{context.Get(),
                               reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))};
    TEXTMETRICW metrics{};
    return GetTextMetricsW(context.Get(), &metrics) ? metrics.tmHeight : -1;
}

DialogWindow::DialogWindow(HWND parent, std::string_view title, Kind kind)
{
    const DialogTemplate dialog{
        .header = {.style = kind == Kind::Child ? kChildStyle : kFramedStyle,
                   .dwExtendedStyle = WS_EX_TOOLWINDOW}};
    // WM_INITDIALOG is sent before this call returns, so `Attach` has already set `m_window` for
    // the lines below. On failure the handle stays null and `m_closed` stays true.
    if (!CreateDialogIndirectParamW(g_ModuleInstance, &dialog.header, parent, DialogWindowProc,
                                    reinterpret_cast<LPARAM>(this)))
        return;
    SetTitle(title);
    // Derived parts do not exist yet, so a message sent from here on, such as WM_SIZE, reaches the
    // base versions of the virtual functions.
    SetWindowPos(m_window, nullptr, kFirstPosition.x, kFirstPosition.y, 0, 0, kQuietly);
    SetVisible(true);
    m_closed = false;
}

DialogWindow::~DialogWindow()
{
    // Detached first, so that no message reaches what is left of this object.
    if (const HWND window = m_window) {
        Detach();
        DestroyWindow(window);
    }
}

void DialogWindow::AddControl(std::shared_ptr<WinControl> control)
{
    if (control && std::ranges::find(m_controls, control) == m_controls.end())
        m_controls.push_back(std::move(control));
}

void DialogWindow::SetPosition(int x, int y)
{
    SetWindowPos(m_window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_FRAMECHANGED | kQuietly);
}

void DialogWindow::SetSize(int width, int height)
{
    SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | kQuietly);
}

void DialogWindow::SetVisible(bool visible)
{
    ShowWindow(m_window, visible ? SW_SHOW : SW_HIDE);
}

void DialogWindow::SetTitle(std::string_view title)
{
    WriteWindowText(m_window, title);
}

void DialogWindow::SetDocked(bool docked)
{
    if (!m_window)
        return;
    if (docked)
        reaper::DockWindowAdd(m_window, ReadWindowText(m_window).c_str(), 0, /*allowShow=*/true);
    else
        reaper::DockWindowRemove(m_window);
}

void DialogWindow::Close()
{
    if (!m_window)
        return;
    PostMessageW(m_window, WM_CLOSE, 0, 0);
    SetVisible(false);
}

void DialogWindow::UpdateAll()
{
    // The copy keeps the loop valid when an update adds controls; those wait for the next pass.
    for (const auto& control : std::vector{m_controls})
        control->Update();
    Update();
}

void DialogWindow::CheckHoverAll()
{
    for (const auto& control : std::vector{m_controls})
        control->CheckHover();
    ExtraHook();
}

void DialogWindow::FinishModal(int result)
{
    if (!m_isModal || !m_window)
        return;
    // `EndModal` detaches the window, so `Handle()` is already null when `ModalFinished` runs.
    EndModal(result);
    ModalFinished();
}

bool DialogWindow::IsLiveWindow(const DialogWindow* window)
{
    // Compares addresses and never follows `window`, so a pointer to a deleted window may be
    // passed.
    return std::ranges::any_of(g_WindowsByHwnd,
                               [&](auto& entry) { return entry.second == window; });
}

void DialogWindow::DestroyOnClose(std::shared_ptr<DialogWindow> window)
{
    window->m_destroysOnClose = true;
    // A window that could not be made is not listed, as no message would ever take it out again;
    // it then lives only as long as the caller's pointer.
    if (window->m_window)
        g_SelfOwnedWindows.GetOrCreate().push_back(std::move(window));
}

int DialogWindow::RunModalLoop(HWND owner, std::string title)
{
    // Set before the dialog is made, because `Attach` reads it to decide whether to call
    // `InitModal`.
    m_isModal = true;
    m_modalResult = 0;
    m_modalTitle = std::move(title);
    // `InitModal` builds the controls anew, so those of an earlier run must go first.
    m_controls.clear();
    const DialogTemplate dialog{.header = {.style = kFramedStyle}};
    // Returns only after `EndDialog`. If the dialog cannot be made, the 0 set above is the result.
    DialogBoxIndirectParamW(g_ModuleInstance, &dialog.header, owner, DialogWindowProc,
                            reinterpret_cast<LPARAM>(this));
    return m_modalResult;
}

void DialogWindow::CloseRequested()
{
    // For a window with another owner this is all that happens; the handle lives on until that
    // owner deletes the object.
    m_closed = true;
    if (m_destroysOnClose)
        Disown(this);
}

INT_PTR CALLBACK DialogWindow::DialogWindowProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam)
{
    return Guarded("a window", false, [&] {
        // Answered before the lookup, since Windows can send it while the window is being made and
        // has no entry yet.
        if (message == WM_GETMINMAXINFO) {
            AllowAnySize(lParam);
            return true;
        }
        if (message == WM_INITDIALOG) {
            if (auto* const created = reinterpret_cast<DialogWindow*>(lParam))
                created->Attach(window);
            return true;
        }
        const auto entry = g_WindowsByHwnd.find(window);
        if (entry == g_WindowsByHwnd.end())
            return false;

        // A window that gives itself up during a message is deleted only when that is over.
        const auto keptAlive = entry->second->weak_from_this().lock();
        return entry->second->HandleMessage(message, wParam, lParam);
    });
}

void DialogWindow::Attach(HWND window)
{
    // Entered first, so that messages sent by the calls below, `InitModal` included, already find
    // this object.
    g_WindowsByHwnd[window] = this;
    m_window = window;
    SetWindowIconFromModule(window);
    if (m_isModal) {
        InitModal();
        SetTitle(m_modalTitle);
    }
    if (m_updatesPeriodically)
        SetTimer(window, kUpdateTimer, kUpdateMilliseconds, nullptr);
}

void DialogWindow::Detach()
{
    const HWND window = std::exchange(m_window, nullptr);
    // With the entry gone, the WM_DESTROY that follows `DestroyWindow` or `EndDialog` no longer
    // finds this object, so the cleanup is not repeated.
    g_WindowsByHwnd.erase(window);
    KillTimer(window, kUpdateTimer);
    reaper::DockWindowRemove(window);
}

bool DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Controls come first; one that takes the command with IDCANCEL keeps the window from
        // hiding.
        if (OfferToControls(message, wParam, lParam))
            return true;
        if (message == WM_COMMAND && wParam == IDCANCEL)
            Escape();
        return false;
    case WM_SIZE:
        Resized();
        // `Resized` may have given up the window, and InvalidateRect with a null handle would
        // redraw every window on the screen.
        if (m_window)
            InvalidateRect(m_window, nullptr, TRUE);
        return true;
    case WM_EXITSIZEMOVE: return true;
    case WM_CLOSE:
        if (m_isModal)
            EndModal(IDCANCEL);
        else
            CloseRequested();
        return true;
    case WM_TIMER:
    case kUpdateMessage: UpdateAll(); return true;
    // Reached when something else destroys the window, such as its parent; our own paths detach
    // beforehand.
    case WM_DESTROY:
        Detach();
        Disown(this);
        return false;
    default: return false;
    }
}

bool DialogWindow::OfferToControls(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A callback may add controls.
    return std::ranges::any_of(std::vector{m_controls}, [&](const auto& control) {
        return control->HandleMessage(message, wParam, lParam);
    });
}

void DialogWindow::Escape()
{
    if (m_isModal) {
        EndModal(IDCANCEL);
        return;
    }
    SetDocked(false);
    SetVisible(false);
}

void DialogWindow::EndModal(int result)
{
    // Kept aside because `Detach` clears `m_window`, which also makes a second `FinishModal` do
    // nothing.
    const HWND window = m_window;
    m_modalResult = result;
    Detach();
    EndDialog(window, result);
}

} // namespace orvik
