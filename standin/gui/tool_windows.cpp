/*
 * Builds the host's secondary windows: keyboard, floating toolbars, media explorer, effect browser
 * and mixer. The two browsers share their helpers: a tree and a list are created in the
 * constructor, laid out again on each WM_SIZE, and docked or closed by command. Docking itself is
 * left to a callback from the creator. The effect browser keeps no list of its own; its list
 * control holds the result of the last filtering and is read back from there.
 */
#include "gui/tool_windows.h"

#include "gui/palette.h"
#include "gui/wide.h"
#include "model/host.h"
#include "model/ini_file.h"
#include "model/project/effect_catalog.h"

#include <fmt/format.h>

#include <algorithm>

#include <commctrl.h>

namespace standin {
namespace {

constexpr Rect kKeyboardBounds{200, 300, 600, 180};

/// As the user named it in the toolbar file, or as the host names it.
std::string ToolbarTitle(Host& host, int number)
{
    // Read anew for each toolbar, so a title changed in the file shows in the next one created.
    const IniFile menus{host.resources.Path() / "reaper-menu.ini"};
    if (const std::string* title = menus.Find(fmt::format("Floating toolbar {}", number), "title"))
        return *title;
    return host.localization.Translate(fmt::format("Toolbar {}", number).c_str(), "MENU_349");
}

/// Floating, the browsers lie below the main window, out of the way of the pointer, as the console
/// does. They are meant to be docked.
constexpr Rect kFloatingExplorerBounds{0, 648, 500, 120};
// The explorer ends at x = 500, so the two stand side by side with a gap of 20.
constexpr Rect kFloatingFxBrowserBounds{520, 648, 500, 120};

/// Asks a browser window to dock.
constexpr WPARAM kDockCommand = 40269;
/// Asks the effect browser to read the effect folders again.
// A guess: the real browser is taken to rescan on this command also when it is docked.
constexpr WPARAM kRescanCommand = 40235;

// Listed whatever is installed; scanned effects are added to these when filtering.
constexpr const char* kEffects[] = {"ReaComp", "ReaDelay", "ReaEQ", "ReaGate", "ReaVerbate"};
constexpr const char* kFolders[] = {"All plug-ins", "Favorites", "Recent"};

// For a child window the menu parameter carries the control's id, by which GetDlgItem finds it
// later. The given style is added to that of a visible child.
HWND AddControl(HWND parent, const wchar_t* className, const wchar_t* text, int id, DWORD style,
                Rect bounds)
{
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, bounds.x, bounds.y,
                           bounds.width, bounds.height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

/// What both browsers do with a command: dock, or close.
bool HandleBrowserCommand(HWND window, const std::function<void(HWND)>& dock, WPARAM command)
{
    // The whole parameter is compared, so the high word must be 0 as well. The callback must not
    // be empty, or calling it throws.
    if (command == kDockCommand) {
        dock(window);
        return true;
    }
    // Only the low word counts here, so the Close button, whose id is IDCANCEL, works whatever its
    // notification code.
    if (LOWORD(command) == IDCANCEL) {
        DestroyWindow(window);
        return true;
    }
    return false;
}

/// The tree at the left and the list filling the rest, below the tools, as a browser lays itself
/// out when its size changes.
void LayOutPanes(HWND window, int treeId, int listId, int top)
{
    constexpr int kMargin = 4;
    constexpr int kTreeWidth = 160;
    const Rect area = ClientAreaOf(window);
    // A window lower than its tools would give a negative height, hence the 0.
    const int height = std::max(area.height - top - kMargin, 0);
    MoveWindow(GetDlgItem(window, treeId), kMargin, top, kTreeWidth, height, TRUE);
    // The list starts at 2 * 4 + 160 = 168, the same x that the constructors give it. In a client
    // area 500 wide it gets 500 - 168 - 4 = 328.
    const int listX = 2 * kMargin + kTreeWidth;
    MoveWindow(GetDlgItem(window, listId), listX, top, std::max(area.width - listX - kMargin, 0),
               height, TRUE);
}

void FillTree(HWND tree)
{
    // The item takes a pointer to writable text, so each name is copied to a wide string first.
    // That string only has to last until SendMessageW returns.
    for (const char* folder : kFolders) {
        std::wstring text = ToWide(folder);
        TVINSERTSTRUCTW insert{.hParent = TVI_ROOT, .hInsertAfter = TVI_LAST};
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text.data();
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    }
}

// In report view a list shows its items in columns, so without this one the rows would stay
// invisible.
void AddListColumn(HWND list)
{
    LVCOLUMNW column{.mask = LVCF_WIDTH, .cx = 200};
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

} // namespace

VirtualKeyboardWindow::VirtualKeyboardWindow(HWND owner)
    : Window{{.className = L"REAPERVirtualKeyboard",
              .title = "Virtual MIDI keyboard",
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = kKeyboardBounds}}
{
    // A guess: the real keyboard's octave field, as its text and id are known to the extension.
    CreateWindowExW(0, L"EDIT", L"C4", WS_CHILD | WS_VISIBLE | ES_READONLY, 8, 8, 48, 20, Handle(),
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOctaveFieldId)),
                    GetModuleHandleW(nullptr), nullptr);
}

// Toolbars stand 150 apart and are 140 wide, so they do not overlap: number 1 is at x = 250,
// number 2 at 400.
FloatingToolbarWindow::FloatingToolbarWindow(Host& host, HWND owner, int number)
    : Window{{.className = L"REAPERToolbar",
              .title = ToolbarTitle(host, number),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = {100 + 150 * number, 100, 140, 60}}}
{}

LRESULT FloatingToolbarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Closes on the cancel command and reports it as handled, so the base class does not see it.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(Handle());
        return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void FloatingToolbarWindow::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kButton);
    canvas.Frame(canvas.Area(), palette::kDimText);
}

MediaExplorerWindow::MediaExplorerWindow(Host& host, HWND owner, std::function<void(HWND)> dock)
    : Window{{.className = L"REAPERmediaExplorer",
              .title = host.localization.Translate("Media Explorer", "explorer"),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = kFloatingExplorerBounds}},
      dock_{std::move(dock)}
{
    // The base class has created the window by now, so it can be a parent. The sizes given here
    // last until a WM_SIZE reaches the handler, which fits the panes to the window.
    const HWND window = Handle();
    AddControl(window, L"Button", L"<", 1451, 0, {4, 4, 24, 22});
    AddControl(window, L"Button", L"^", 1004, 0, {30, 4, 24, 22});
    AddControl(window, L"Button", L"*", 40018, 0, {56, 4, 24, 22});
    AddControl(window, L"COMBOBOX", L"", kSearchId, CBS_DROPDOWN | CBS_AUTOHSCROLL,
               {84, 4, 200, 200});
    AddControl(window, L"Static", L"", 1008, 0, {4, 30, 160, 18});
    FillTree(AddControl(window, WC_TREEVIEWW, L"Tree1", kTreeId, WS_BORDER, {4, 50, 160, 340}));
    AddListColumn(AddControl(window, WC_LISTVIEWW, L"List1", kListId, LVS_REPORT | WS_BORDER,
                             {168, 50, 320, 340}));
}

LRESULT MediaExplorerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // 50 is the y at which the constructor put the panes, below the buttons and the text line. The
    // message still goes on to the base class.
    if (message == WM_SIZE)
        LayOutPanes(Handle(), kTreeId, kListId, 50);
    if (message == WM_COMMAND && HandleBrowserCommand(Handle(), dock_, wParam))
        return 0;
    return Window::HandleMessage(message, wParam, lParam);
}

FxBrowserWindow::FxBrowserWindow(Host& host, HWND owner, std::function<void(HWND)> dock)
    : Window{{.className = L"REAPERfxBrowser",
              .title = host.localization.Translate("Browse FX", "fxadd"),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = kFloatingFxBrowserBounds}},
      host_{host},
      dock_{std::move(dock)}
{
    const HWND window = Handle();
    AddControl(window, L"Static", L"Filter:", 1138, 0, {4, 4, 40, 22});
    AddControl(window, L"EDIT", L"", kFilterId, WS_BORDER, {48, 4, 200, 22});
    AddControl(window, L"Button", L"Add", IDOK, 0, {252, 4, 60, 22});
    AddControl(window, L"Button", L"Close", IDCANCEL, 0, {316, 4, 60, 22});
    AddControl(window, L"Button", L"...", 3, 0, {380, 4, 30, 22});
    FillTree(AddControl(window, WC_TREEVIEWW, L"", kTreeId, WS_BORDER, {4, 30, 160, 360}));
    AddListColumn(AddControl(window, WC_LISTVIEWW, L"", kListId, LVS_REPORT | WS_BORDER,
                             {168, 30, 320, 360}));
    // Has to come last, as it reads the filter field and fills the list.
    Filter();
}

// Asks the control itself, so the result is what the list shows now, in row order and after
// filtering.
std::vector<std::string> FxBrowserWindow::ListedEffects() const
{
    const HWND list = GetDlgItem(Handle(), kListId);
    std::vector<std::string> names;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        // Room for 63 characters and the terminator; the control cuts longer names to fit.
        wchar_t text[64]{};
        LVITEMW item{.iSubItem = 0, .pszText = text, .cchTextMax = 64};
        SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
        names.emplace_back(text, text + wcslen(text));
    }
    return names;
}

LRESULT FxBrowserWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE)
        LayOutPanes(Handle(), kTreeId, kListId, 30);
    // The notification code is not looked at. Refiltering on one that changed no text only builds
    // the same list again.
    if (message == WM_COMMAND && LOWORD(wParam) == kFilterId) {
        Filter();
        return 0;
    }
    // The rescan comes first because the filter reads the installed effects, and would otherwise
    // list the old ones.
    if (message == WM_COMMAND && wParam == kRescanCommand) {
        RescanEffectScripts(host_.resources.Path());
        Filter();
        return 0;
    }
    if (message == WM_COMMAND && HandleBrowserCommand(Handle(), dock_, wParam))
        return 0;
    return Window::HandleMessage(message, wParam, lParam);
}

/// Case does not count.
void FxBrowserWindow::Filter()
{
    wchar_t filter[256]{};
    GetWindowTextW(GetDlgItem(Handle(), kFilterId), filter, 256);
    const HWND list = GetDlgItem(Handle(), kListId);
    // The list is rebuilt from nothing each time, so rows of an earlier filter cannot remain.
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    std::vector<std::string> effects{std::begin(kEffects), std::end(kEffects)};
    // Only scanned effects are taken from the catalog; they follow the fixed names.
    for (const EffectType& type : InstalledEffects()) {
        if (type.isScanned)
            effects.push_back(type.name);
    }
    int row = 0;
    for (const std::string& effect : effects) {
        std::wstring name = ToWide(effect);
        // Lowered copies are used for comparing, so the row keeps the name's own spelling.
        std::wstring lowered = name;
        std::wstring wanted = filter;
        CharLowerW(lowered.data());
        CharLowerW(wanted.data());
        // Matches anywhere in the name: of the fixed ones, "eq" leaves just ReaEQ. An empty filter
        // is found in every name and so lists them all.
        if (lowered.find(wanted) == std::wstring::npos)
            continue;
        // The row advances only for a match, which keeps the indexes free of gaps.
        LVITEMW item{.mask = LVIF_TEXT, .iItem = row++, .pszText = name.data()};
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
}

MixerWindow::MixerWindow(Host& host, HWND owner)
    : Window{{.className = L"REAPERmixerWnd",
              .title = host.localization.Translate("Mixer", "DLG_151"),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = {100, 400, 700, 240}}}
{}

// A plain panel with a centred label; no tracks are drawn.
void MixerWindow::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kTrackPanel);
    canvas.Text(canvas.Area(), "Mixer", palette::kText, DT_CENTER);
}

} // namespace standin
