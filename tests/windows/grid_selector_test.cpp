/*
 * Tests the grid combo box and the transport grid menu through the messages that a user's choice
 * would cause. The fixture opens the window, List and Shown read its combo box, and Choose and
 * Update act on it and let the window settle before a check. Window and menu share the globals for
 * mode and division factor, which the tests set or read directly, and Grid asks the project what
 * came of it.
 */
#include "windows/grid_selector.h"

#include "core/host/grid_options.h"
#include "project/grid/adaptive_grid.h"
#include "tests/support/window_test.h"

#include <string>
#include <vector>

namespace orvik {
namespace {

using namespace standin;

constexpr int kSnap = 1157;
constexpr int kFixedSpacingBit = 0x8000;
constexpr UINT kUpdateMessage = 5000;

struct GridSelector : WindowTest {
    GridSelector() { Settle(); }

    HWND Combo() const { return GetDlgItem(window, 1); }

    struct ListItem {
        std::string text;
        int value;
        bool operator==(const ListItem&) const = default;
    };

    std::vector<ListItem> List() const
    {
        std::vector<ListItem> items;
        const auto count = SendMessageW(Combo(), CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT is given no buffer size, so a list text has to fit in 63 characters and
            // a terminator.
            wchar_t text[64] = {};
            SendMessageW(Combo(), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(
                {ToUtf8(text), static_cast<int>(SendMessageW(Combo(), CB_GETITEMDATA, i, 0))});
        }
        return items;
    }

    std::string Shown() const
    {
        const auto index = SendMessageW(Combo(), CB_GETCURSEL, 0, 0);
        const auto items = List();
        // With nothing selected CB_GETCURSEL gives CB_ERR, -1, which becomes an empty string.
        return index >= 0 && index < std::ssize(items) ? items[index].text : std::string{};
    }

    /// As the user's choice reaches the window.
    void Choose(std::string_view text)
    {
        const auto items = List();
        const auto found = std::ranges::find(items, text, &ListItem::text);
        // A failed ASSERT returns from Choose only; the test that called it goes on.
        ASSERT_NE(found, items.end()) << text;
        SendMessageW(Combo(), CB_SETCURSEL, found - items.begin(), 0);
        // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE is sent by hand.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(1, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Combo()));
        Settle();
    }

    void Update()
    {
        SendMessageW(window, kUpdateMessage, 0, 0);
        Settle();
    }

    void UseFixedSpacing() { host.config.SetBits("projshowgrid", kFixedSpacingBit, true); }

    static double Grid()
    {
        double grid = 0.0;
        reaper::GetSetProjectGrid(nullptr, false, &grid, nullptr, nullptr);
        return grid;
    }

    HWND window = OpenGridComboBox(MainWindow());
};

TEST_F(GridSelector, TheSmartListOffersTheNeighboursOfTheAdaptiveDivision)
{
    EXPECT_EQ(List().size(), 21u);
    EXPECT_EQ(List()[1], (ListItem{"1/1024", 2}));

    // The index counts in the full list, where Off is 0: 1 is 1/1024, 6 is 1/32 and 20 is 512. The
    // short list reaches two steps to each side and is cut at the ends, so the first case has
    // nothing finer and the last nothing coarser.
    const struct {
        int index;
        int mode;
        std::vector<ListItem> list;
    } cases[] = {
        {1, 0, {{"Off", 33}, {"1/1024", 1}, {"1/512", 2}, {"1/256", 4}}},
        {6,
         1,
         {{"Off", 33}, {"1/128T", 25}, {"1/64T", 5}, {"1/32T", 1}, {"1/16T", 2}, {"1/8T", 4}}},
        {20, 2, {{"Off", 33}, {"128", 25}, {"256", 5}, {"512", 1}}},
    };
    for (const auto& [index, mode, list] : cases) {
        g_GridComboIndex = index;
        g_GridMode = mode;
        Update();
        EXPECT_EQ(List(), list) << index;
    }
}

TEST_F(GridSelector, ChoosingADivisionSetsTheFactorAndOffStopsSnapping)
{
    // The first update finds the division, which the grid step then reports to the second.
    host.layout.Zoom(1350, 0);
    Update();
    Update();
    EXPECT_EQ(Shown(), "1/128");
    EXPECT_EQ(Grid(), 1.0 / 128);
    SaveScreenshot("grid_selector", window);

    Choose("1/32");
    // The factor is relative to the division found for the zoom: 1/32 is four times 1/128.
    EXPECT_EQ(g_GridDivision, 4.0);
    EXPECT_EQ(Grid(), 1.0 / 32);

    Choose("Off");
    EXPECT_FALSE(IsOn(kSnap));
    EXPECT_TRUE(g_SnapOffByGridWindow);
    EXPECT_EQ(g_GridDivision, 1.0);
    // An update at another zoom must not turn snapping back on while Off is chosen.
    host.layout.Zoom(1e6, 0);
    Update();
    EXPECT_FALSE(IsOn(kSnap));
    EXPECT_EQ(Shown(), "Off");

    host.layout.Zoom(1350, 0);
    Update();
    Choose("1/256");
    EXPECT_TRUE(IsOn(kSnap));
    EXPECT_FALSE(g_SnapOffByGridWindow);
    EXPECT_EQ(g_GridDivision, 0.5);
}

TEST_F(GridSelector, AFixedDottedEighthStaysNamedAsSuch)
{
    UseFixedSpacing();
    g_GridMode = 2;
    Update();
    Choose("1/8D");
    // A dotted eighth is 1/8 * 1.5 = 0.1875 of a whole note. The config value counts in quarter
    // notes: 0.1875 * 4 = 0.75.
    EXPECT_DOUBLE_EQ(Grid(), 0.1875);
    EXPECT_DOUBLE_EQ(host.config.Get<double>("projgriddivsnap"), 0.75);
    for (int poll = 0; poll < 3; ++poll)
        Update();
    EXPECT_DOUBLE_EQ(Grid(), 0.1875);
    EXPECT_EQ(Shown(), "1/8D");
}

TEST_F(GridSelector, TheMenuSwitchesTypesAndWidths)
{
    // The steps build on each other: Triplet switches between 1 and 0, Dotted replaces it, and the
    // widths change the factor but leave the mode.
    const struct {
        const char* choice;
        int mode;
        double factor;
    } steps[] = {
        {"Triplet", 1, 1.0}, {"Triplet", 0, 1.0}, {"Triplet", 1, 1.0},
        {"Dotted", 2, 1.0},  {"Widest", 2, 4.0},  {"Narrowest", 2, 0.25},
    };
    for (const auto& [choice, mode, factor] : steps) {
        // Queued first, because the menu takes its choice while it is being shown.
        menus().Choose(choice);
        ShowTransportGridMenu();
        Settle();
        EXPECT_EQ(g_GridMode, mode) << choice;
        EXPECT_EQ(g_GridDivision, factor) << choice;
    }
    // At 200 pixels to the measure the division is 1/8, and the list reaches one further.
    EXPECT_EQ(List().back().text, "1/2D");

    // The last menu showed the state before its choice.
    std::vector<std::string> checked;
    for (const MenuEntry& entry : menus().Shown().back()) {
        if (entry.checked)
            checked.push_back(entry.path);
    }
    EXPECT_THAT(checked, testing::IsSupersetOf({"Smart", "Dotted", "Widest"}));
    EXPECT_EQ(std::ranges::count(menus().Shown().back(), "-", &MenuEntry::path), 3);

    menus().Choose("Fixed");
    ShowTransportGridMenu();
    EXPECT_FALSE(IsProjectGridSmart());
}

} // namespace
} // namespace orvik
