/*
 * Checks how the extension adds itself to ReaPack's configuration, drives the package browser and
 * restarts the host. The configuration tests compare whole files in the resource folder before and
 * after each call. The browser test builds a window with the control ids that the code looks for
 * and records the commands it receives, and the restart test swaps out the system call that starts
 * a process.
 */
#include "core/update/reapack.h"

#include "core/host/restart.h"
#include "core/update/reapack_browser.h"
#include "gui/import_patch.h"
#include "platform/win32/subclass.h"
#include "platform/win32/wide_text.h"
#include "tests/support/plain_windows.h"
#include "tests/support/window_test.h"

#include <commctrl.h>

namespace orvik {
namespace {

using testing::ElementsAre;

class ReaPackTest : public standin::WindowTest {
protected:
    // Gives no value for a missing file, which the tests tell apart from an empty one.
    std::optional<std::string> Read(const char* name)
    {
        return standin::ReadWholeFile(host.resources.Path() / name);
    }
};

HWND MakePackageList(HWND browser, std::initializer_list<std::wstring> packages)
{
    // Registers the list view's window class, without which the list could not be created.
    InitCommonControls();
    const HWND list = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 200, 200,
                                    browser, reinterpret_cast<HMENU>(212), nullptr, nullptr);
    // The loop copies each title because pszText wants a pointer to writable text. Index 99 lies
    // past the end, so columns and rows are appended in the order given.
    for (std::wstring title : {L"PACKAGE", L"Status"}) {
        LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = title.data()};
        ListView_InsertColumn(list, 99, &column);
    }
    for (std::wstring package : packages) {
        LVITEMW row{.mask = LVIF_TEXT, .iItem = 99, .pszText = package.data()};
        ListView_InsertItem(list, &row);
    }
    return list;
}

TEST_F(ReaPackTest, AddsOurRemoteOnceAndCanTakeItBack)
{
    const std::string before = "[remotes]\nremote0=Tëam|a|1|2\nremote3=broken\n[x]\ny=a|b|c|d\n";
    WriteResourceFile("reapack.ini", before);
    RegisterReaPackRemoteAt("");
    EXPECT_EQ(Read("reapack.ini"), before);

    // The new entry takes number 4, one past the highest in use, although remote3 is malformed.
    // The last field of remote0 drops from 2 to 0, while the line of the same shape under [x]
    // stays as it was.
    RegisterReaPackRemoteAt("url");
    const std::string added = "[remotes]\nremote0=Tëam|a|1|0\nremote3=broken\n"
                              "remote4=Orvik|url|1|2\n[x]\ny=a|b|c|d\n";
    EXPECT_EQ(Read("reapack.ini"), added);
    EXPECT_EQ(Read("reapack_bck.ini"), before);

    // A second registration keeps the entry's first address and only lowers its last field from 2
    // to 1. It also renews the backup, so restoring leads back to the state after the first
    // registration, not to the original file.
    RegisterReaPackRemoteAt("other");
    EXPECT_THAT(*Read("reapack.ini"), testing::HasSubstr("remote4=Orvik|url|1|1\n[x]"));
    EXPECT_TRUE(RestoreReaPackIni());
    EXPECT_EQ(Read("reapack.ini"), added);
}

TEST_F(ReaPackTest, NeitherFileIsLostWhenTheOtherIsMissing)
{
    // With no reapack.ini to change, registering must neither create one nor overwrite the backup.
    // The first restore uses the backup up, so the second has nothing left and reports false.
    WriteResourceFile("reapack_bck.ini", "precious");
    RegisterReaPackRemoteAt("url");
    EXPECT_EQ(Read("reapack.ini"), std::nullopt);
    EXPECT_TRUE(RestoreReaPackIni());
    EXPECT_FALSE(RestoreReaPackIni());
    EXPECT_EQ(Read("reapack.ini"), "precious");
}

TEST_F(ReaPackTest, OperatesThePackageBrowser)
{
    const HWND browser = standin::MakePopupWindow(MainWindow(), "Browse packages");
    const HWND search = standin::MakeChildWindow(browser, "", 222);
    const HWND list = MakePackageList(browser, {L"Other", L"orvik_extension.ext"});
    // Row 0 starts out selected, so finding row 1 as the first selected row later proves that the
    // old selection was cleared.
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<WPARAM> commands;
    const Subclass watch{browser, "test", [&](WindowMessage& message) {
                             if (message.id == WM_COMMAND)
                                 commands.push_back(message.wParam);
                             return message.Forward();
                         }};

    OpenReaPackBrowser();
    Settle();
    EXPECT_EQ(ReadWindowText(search), "Orvik_Extension");
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1);
    EXPECT_THAT(commands, ElementsAre(MAKEWPARAM(222, 5), 300, 215, 300, 215, 1));
}

bool g_CanStart = false;

// Takes the place of CreateProcessW. It sets error 5, the code that the failure message must show,
// and succeeds or fails as g_CanStart says; a plain function pointer cannot capture, hence the
// global.
BOOL WINAPI PretendToStart(LPCWSTR, LPWSTR, void*, void*, BOOL, DWORD, void*, LPCWSTR, void*, void*)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return g_CanStart;
}

using RestartTest = standin::WindowTest;

TEST_F(RestartTest, QuitsOnlyOnceASecondHostRuns)
{
    const standin::ImportPatch patch{GetModuleHandleW(nullptr), "CreateProcessW", PretendToStart};
    host.boxes.Answer(standin::Button::Yes);
    EXPECT_FALSE(RestartReaper());
    EXPECT_EQ(host.boxes.Shown().back().text, "Failed to restart REAPER. Error code: 5");

    g_CanStart = true;
    host.boxes.Answer(standin::Button::No);
    EXPECT_FALSE(RestartReaper());
    host.boxes.Answer(standin::Button::Yes);
    EXPECT_TRUE(RestartReaper());
    // One command in the whole log means that neither the failed start nor the refusal sent any.
    EXPECT_THAT(host.commands.Log(), ElementsAre(40004));
}

} // namespace
} // namespace orvik
