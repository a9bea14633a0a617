/*
 * Loads the extension and compares its whole list of registered actions with a fixed table.
 * ExpectedActions builds that table from a head, two generated runs of toolbar menus and a tail,
 * while the test turns each registered action into a Row and asks the host for its toggle state.
 * The comparison is ordered, so an action that has moved fails just as a renamed one does.
 */
#include "model/actions.h"
#include "tests/support/dll_test.h"

#include <fmt/format.h>

namespace standin {
namespace {

/// What the host's action list shows of one action: -1 for no toggle, else whether it is on.
struct Row {
    std::string id;
    std::string description;
    // Entries that give just an id and a description keep these defaults: the main section and no
    // toggle.
    Section section = Section::Main;
    int toggle = -1;

    // Defaulted, so a field added to Row takes part in the comparison by itself.
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in Row's namespace.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.id << " \"" << row.description << "\" " << SectionName(row.section) << ' '
         << row.toggle;
}

/// Users' key maps, toolbars and scripts name these ids, and the host lists the actions in this
/// order.
std::vector<Row> ExpectedActions()
{
    // These 11 entries, the 16 and 8 generated ones and the 25 in the tail make up the sixty.
    // Spacing is compared too, such as the double blank in the main toolbar's description.
    std::vector<Row> rows = {
        {"EXAMPLE_ACTION_02", "Simple extension togglable test action", Section::Main, 0},
        {"ORVIK_MNTRS", "Orvik: Minimize Tracks"},
        {"ORVIK_EXTRS", "Orvik: Expand Tracks"},
        {"ORVIK_TRIPLET_GRID_TOGGLE", "Orvik: Triplet Grid Toggle", Section::Main, 0},
        {"ORVIK_SEARCH_BROWSER", "Orvik: Search In Browser"},
        {"ORVIK_DLRI", "Orvik: Delete Last Recorded Item"},
        {"ORVIK_SAT", "Orvik: Solo Armed Tracks"},
        {"ORVIK_SNDTW", "Orvik: Send Lyrics to Web"},
        {"ORVIK_DEBUG", "Orvik: Debug Action"},
        {"ORVIK_RFRESHSVG", "Orvik: Refresh SVG Theme"},
        {"ORVIK_OPEN_MT_AS_MENU", "Orvik: Open Main Toolbar  As Popup Menu"},
    };
    // The numbers start at 1 and carry no leading zero: ORVIK_OPEN_T1_AS_MENU to
    // ORVIK_OPEN_T16_AS_MENU.
    for (int n = 1; n <= 16; ++n)
        rows.push_back({fmt::format("ORVIK_OPEN_T{}_AS_MENU", n),
                        fmt::format("Orvik: Open Toolbar {} As Popup Menu", n)});
    for (int n = 1; n <= 8; ++n)
        rows.push_back({fmt::format("ORVIK_OPEN_MID_T{}_AS_MENU", n),
                        fmt::format("Orvik: Open Midi Toolbar {} As Popup Menu", n),
                        Section::MidiEditor});
    // Kept apart from the first table because the generated runs come between them in the list.
    const Row rest[] = {
        {"ORVIK_TR_ENV_TOGGLE", "Orvik: Toggle Track Envelopes", Section::Main, 1},
        {"ORVIK_TK_ENV_TOGGLE", "Orvik: Toggle Take Envelopes", Section::Main, 1},
        {"ORVIK_SELNOTEUM", "Orvik: Select Note", Section::MidiEditor},
        {"ORVIK_DELCCATMOUSE", "Orvik: Delete CC At Mouse", Section::MidiEditor},
        {"ORVIK_TOGGLE_BROWSER", "Orvik: Toggle Browser", Section::Main, 1},
        {"ORVIK_VKB_OCTAVE_UP", "Orvik: Virtual Piano Octave Up"},
        {"ORVIK_VKB_OCTAVE_DOWN", "Orvik: Virtual Piano Octave Down"},
        {"ORVIK_SEL_ITEMS_IN_RE", "Orvik: Select all items in razor edit"},
        {"ORVIK_TS_TO_RE", "Orvik: Set time selection to razor edit "},
        {"ORVIK_RE_TO_ALL_TR", "Orvik: Set razor edit to all tracks"},
        {"ORVIK_SETTING", "Orvik Config Settings", Section::Main, 0},
        {"ORVIK_VSCROLL", "Orvik: Smooth vertical scroll"},
        {"ORVIK_HSCROLL", "Orvik: Smooth horizontal scroll"},
        {"ORVIK_MVSCROL", "Orvik: Smooth vertical scroll", Section::MidiEditor},
        {"ORVIK_MHSCROL", "Orvik: Smooth horizontal scroll", Section::MidiEditor},
        {"ORVIK_ZOOM", "Orvik: Toggle Smart Zoom", Section::Main, 0},
        {"ORVIK_SCROLL_C", "Orvik: Scroll To Cursor"},
        {"ORVIK_REN_IT", "Orvik: Rename Item(s)"},
        {"ORVIK_TR_NOTES", "Orvik: Edit Track Notes"},
        {"ORVIK_GMODE", "Orvik: God Mode"},
        {"ORVIK_SCR_T", "Orvik: Scroll To Top"},
        {"ORVIK_SCR_B", "Orvik: Scroll To Bottom"},
        {"ORVIK_CRS_10R", "Orvik: Move Cursor 10 pixels Right"},
        {"ORVIK_CRS_10L", "Orvik: Move Cursor 10 pixels Left"},
        {"ORVIK_DEL_IT_MED", "Orvik: Delete Item(s) and Media"},
    };
    rows.insert(rows.end(), std::begin(rest), std::end(rest));
    return rows;
}

using ActionListTest = DllTest;

TEST_F(ActionListTest, ShowsTheSixtyActionsInTheirOrderSectionsAndToggleStates)
{
    // The grid selector's start-up would drive the triplet toggle from the project's grid.
    LoadExtension();
    std::vector<Row> shown;
    // Rows follow the order of registration, which is the order under test.
    for (const Action& action : RegisteredActions(host.registrations))
        shown.push_back({action.name, action.description, action.section,
                         host.commands.ToggleState(action.id, action.section)});
    EXPECT_THAT(shown, testing::ElementsAreArray(ExpectedActions()));
}

} // namespace
} // namespace standin
