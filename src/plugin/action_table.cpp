/*
 * Lists the extension's actions in one constant table and registers them with the host. The table
 * needs callbacks of a single form, so small adapters, some of them templates, bring the
 * operations into it: they drop the action, pass on its value, or flip its toggle state and hand
 * over the result. A row gives only the starting state; from then on the adapters change the entry
 * that they are called with. RestoreSampleToggle brings back the saved state of the sample action.
 */
#include "plugin/action_table.h"

#include "arrange/god_mode.h"
#include "arrange/razor_commands.h"
#include "arrange/view/navigation.h"
#include "arrange/view/smart_zoom.h"
#include "arrange/view/smooth_scroll.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/actions.h"
#include "core/host/host_windows.h"
#include "core/host/window_creation_hook.h"
#include "core/plugin_record.h"
#include "midi_editor/midi_tools.h"
#include "platform/reaper/functions.h"
#include "project/envelopes/envelope_toggles.h"
#include "project/grid/adaptive_grid.h"
#include "project/grid/grid_values.h"
#include "project/items/media_deletion.h"
#include "project/tracks/lyrics_export.h"
#include "project/tracks/project_commands.h"
#include "project/tracks/recorded_items.h"
#include "project/tracks/track_heights.h"
#include "theme/icon_refresh.h"
#include "tools/diagnostics/zone_readout.h"
#include "windows/rename_items_window.h"
#include "windows/settings_window.h"
#include "windows/toolbar_menu.h"
#include "windows/track_notes_window.h"
#include "workspace/browser_panel.h"
#include "workspace/browser_splitter.h"
#include "workspace/virtual_keyboard.h"

namespace orvik {
namespace {

// Shared by the table row and RestoreSampleToggle, which has to name the same action.
constexpr const char* kSampleToggleId = "EXAMPLE_ACTION_02";
// Together with the key below, this names the stored value. FlipSampleToggle writes it and
// RestoreSampleToggle reads it, so a change to either name loses the state that users have saved.
constexpr const char* kSampleSection = "simple_extension";
constexpr const char* kSampleKey = "toggleaction_state";

void FlipSampleToggle(action_entry& action)
{
    // Flip returns the new state, so turning the action on stores "1", the one value that
    // RestoreSampleToggle takes for on. With persist set, REAPER keeps it across restarts.
    reaper::SetExtState(kSampleSection, kSampleKey, action.Flip() ? "1" : "0", /*persist=*/true);
}

/// Makes a callback of an operation that has no use for its action.
template <auto Operation, auto... arguments>
void Call(action_entry&)
{
    // The arguments are part of the template, so each use is a plain function that fits into the
    // table: Call<SelectItemsInRazorAreas, true> runs SelectItemsInRazorAreas(true). A result of
    // the operation is dropped.
    Operation(arguments...);
}

// The number comes first here so that the kind can be left out, but the operation takes the kind
// first: ToolbarMenu<3> calls ShowToolbarAsPopupMenu(ToolbarKind::Floating, 3).
template <int number, ToolbarKind kind = ToolbarKind::Floating>
constexpr auto ToolbarMenu = Call<ShowToolbarAsPopupMenu, kind, number>;

void ToggleBrowser(action_entry& action)
{
    // The state is set from the panel's answer, not flipped. SearchInBrowser can open the panel as
    // well without touching this entry, so a flip could end up showing the opposite.
    action.toggle = ToToggleState(ToggleBrowserPanel());
}

void SearchInBrowser(action_entry&)
{
    // Opened before the search below, which can then find a window that was not there until now.
    OpenBrowserPanel();
    // Without a Media Explorer window the action ends here and sets no focus.
    if (const HWND explorer = FindMediaExplorerWindow())
        SetFocus(GetDlgItem(explorer, kMediaExplorerSearchId));
}

void ToggleSmartZoomAction(action_entry& action)
{
    // The entry is flipped by itself and takes nothing from ToggleSmartZoom. It starts at Off, so
    // the first run shows it as on and the second as off, unless other code sets it in between.
    action.Flip();
    ToggleSmartZoom();
}

/// Hands the action's value on, as the wheel or controller sent it.
template <void (*Queue)(int value)>
void QueueScroll(action_entry& action)
{
    // The function to call is a template argument because a table callback cannot carry data. Each
    // of the four scroll rows thus gets a function of its own.
    Queue(action.val);
}

/// Only chooses the type: the adaptive grid applies it on its next step.
void ToggleTripletGrid(action_entry& action)
{
    // Turning the action off selects Straight, whatever type was chosen before it was turned on;
    // the earlier one is not remembered.
    g_GridMode = static_cast<int>(action.Flip() ? GridType::Triplet : GridType::Straight);
}

template <EnvelopeScope scope>
void ToggleEnvelopes(action_entry& action)
{
    // Both envelope rows start at On, so the first run of either flips its entry to off and passes
    // false. The scope tells the track action from the take action.
    ToggleMarkedEnvelopes(action.Flip(), scope);
}

void OpenSettings(action_entry&)
{
    // The main window is known only at run time and cannot be a template argument, so Call does
    // not serve here.
    OpenSettingsWindow(g_MainWindow);
}

// For windows that open with the arrange view as their parent. The view is looked up at each run,
// and the handle that Open returns is dropped.
template <HWND (*Open)(HWND parent)>
void OpenOverArrange(action_entry&)
{
    Open(GetArrangeWindow());
}

// Rows are filled by position, so the order of the fields matters. The two with defaults stand
// last, which lets a plain row end after its callback.
struct ActionRow {
    const char* id;
    const char* description;
    // A plain function pointer keeps the table a compile-time constant. A lambda with captures
    // would not convert to it.
    void (*callback)(action_entry&);
    // Each row whose callback flips or sets its entry gives On or Off here, as the state to start
    // from.
    ToggleState toggle = ToggleState::None;
    // Two rows may share a description across sections, as the smooth scroll actions do, but their
    // ids differ: ORVIK_VSCROLL and ORVIK_MVSCROL.
    int section = reaper::kMainSection;
};

// Works on a copy and is constexpr, so it can be used inside the table. It spares a MIDI row from
// spelling out the toggle state just to reach the section behind it.
constexpr ActionRow InMidiEditor(ActionRow row)
{
    row.section = reaper::kMidiEditorSection;
    return row;
}

// Users' key maps and toolbars name these ids, so they never change. The host lists actions in
// the order of their registration, which is this one.
constexpr ActionRow kActions[] = {
    {kSampleToggleId, "Simple extension togglable test action", FlipSampleToggle, ToggleState::Off},
    {"ORVIK_MNTRS", "Orvik: Minimize Tracks", Call<MinimizeSelectedTracks>},
    {"ORVIK_EXTRS", "Orvik: Expand Tracks", Call<ExpandTracks>},
    {kTripletGridToggleId, "Orvik: Triplet Grid Toggle", ToggleTripletGrid, ToggleState::Off},
    {"ORVIK_SEARCH_BROWSER", "Orvik: Search In Browser", SearchInBrowser},
    {"ORVIK_DLRI", "Orvik: Delete Last Recorded Item", Call<DeleteLastRecordedItem>},
    {"ORVIK_SAT", "Orvik: Solo Armed Tracks", Call<SoloArmedTracks>},
    {"ORVIK_SNDTW", "Orvik: Send Lyrics to Web", Call<SendLyricsToWeb>},
    {"ORVIK_DEBUG", "Orvik: Debug Action", Call<DebugPrintMouseZone>},
    {"ORVIK_RFRESHSVG", "Orvik: Refresh SVG Theme", Call<RefreshSvgTheme>},
    {"ORVIK_OPEN_MT_AS_MENU", "Orvik: Open Main Toolbar  As Popup Menu",
     ToolbarMenu<1, ToolbarKind::Main>},
    {"ORVIK_OPEN_T1_AS_MENU", "Orvik: Open Toolbar 1 As Popup Menu", ToolbarMenu<1>},
    {"ORVIK_OPEN_T2_AS_MENU", "Orvik: Open Toolbar 2 As Popup Menu", ToolbarMenu<2>},
    {"ORVIK_OPEN_T3_AS_MENU", "Orvik: Open Toolbar 3 As Popup Menu", ToolbarMenu<3>},
    {"ORVIK_OPEN_T4_AS_MENU", "Orvik: Open Toolbar 4 As Popup Menu", ToolbarMenu<4>},
    {"ORVIK_OPEN_T5_AS_MENU", "Orvik: Open Toolbar 5 As Popup Menu", ToolbarMenu<5>},
    {"ORVIK_OPEN_T6_AS_MENU", "Orvik: Open Toolbar 6 As Popup Menu", ToolbarMenu<6>},
    {"ORVIK_OPEN_T7_AS_MENU", "Orvik: Open Toolbar 7 As Popup Menu", ToolbarMenu<7>},
    {"ORVIK_OPEN_T8_AS_MENU", "Orvik: Open Toolbar 8 As Popup Menu", ToolbarMenu<8>},
    {"ORVIK_OPEN_T9_AS_MENU", "Orvik: Open Toolbar 9 As Popup Menu", ToolbarMenu<9>},
    {"ORVIK_OPEN_T10_AS_MENU", "Orvik: Open Toolbar 10 As Popup Menu", ToolbarMenu<10>},
    {"ORVIK_OPEN_T11_AS_MENU", "Orvik: Open Toolbar 11 As Popup Menu", ToolbarMenu<11>},
    {"ORVIK_OPEN_T12_AS_MENU", "Orvik: Open Toolbar 12 As Popup Menu", ToolbarMenu<12>},
    {"ORVIK_OPEN_T13_AS_MENU", "Orvik: Open Toolbar 13 As Popup Menu", ToolbarMenu<13>},
    {"ORVIK_OPEN_T14_AS_MENU", "Orvik: Open Toolbar 14 As Popup Menu", ToolbarMenu<14>},
    {"ORVIK_OPEN_T15_AS_MENU", "Orvik: Open Toolbar 15 As Popup Menu", ToolbarMenu<15>},
    {"ORVIK_OPEN_T16_AS_MENU", "Orvik: Open Toolbar 16 As Popup Menu", ToolbarMenu<16>},
    InMidiEditor({"ORVIK_OPEN_MID_T1_AS_MENU", "Orvik: Open Midi Toolbar 1 As Popup Menu",
                  ToolbarMenu<1, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T2_AS_MENU", "Orvik: Open Midi Toolbar 2 As Popup Menu",
                  ToolbarMenu<2, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T3_AS_MENU", "Orvik: Open Midi Toolbar 3 As Popup Menu",
                  ToolbarMenu<3, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T4_AS_MENU", "Orvik: Open Midi Toolbar 4 As Popup Menu",
                  ToolbarMenu<4, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T5_AS_MENU", "Orvik: Open Midi Toolbar 5 As Popup Menu",
                  ToolbarMenu<5, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T6_AS_MENU", "Orvik: Open Midi Toolbar 6 As Popup Menu",
                  ToolbarMenu<6, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T7_AS_MENU", "Orvik: Open Midi Toolbar 7 As Popup Menu",
                  ToolbarMenu<7, ToolbarKind::FloatingMidi>}),
    InMidiEditor({"ORVIK_OPEN_MID_T8_AS_MENU", "Orvik: Open Midi Toolbar 8 As Popup Menu",
                  ToolbarMenu<8, ToolbarKind::FloatingMidi>}),
    {"ORVIK_TR_ENV_TOGGLE", "Orvik: Toggle Track Envelopes", ToggleEnvelopes<EnvelopeScope::Tracks>,
     ToggleState::On},
    {"ORVIK_TK_ENV_TOGGLE", "Orvik: Toggle Take Envelopes", ToggleEnvelopes<EnvelopeScope::Takes>,
     ToggleState::On},
    InMidiEditor({"ORVIK_SELNOTEUM", "Orvik: Select Note", Call<SelectNoteUnderMouse>}),
    InMidiEditor({"ORVIK_DELCCATMOUSE", "Orvik: Delete CC At Mouse", Call<DeleteCcUnderMouse>}),
    {"ORVIK_TOGGLE_BROWSER", "Orvik: Toggle Browser", ToggleBrowser, ToggleState::On},
    {"ORVIK_VKB_OCTAVE_UP", "Orvik: Virtual Piano Octave Up", Call<VirtualKeyboardOctaveUp>},
    {"ORVIK_VKB_OCTAVE_DOWN", "Orvik: Virtual Piano Octave Down", Call<VirtualKeyboardOctaveDown>},
    {"ORVIK_SEL_ITEMS_IN_RE", "Orvik: Select all items in razor edit",
     Call<SelectItemsInRazorAreas, true>},
    {"ORVIK_TS_TO_RE", "Orvik: Set time selection to razor edit ",
     Call<TimeSelectionFromRazorEdits>},
    {"ORVIK_RE_TO_ALL_TR", "Orvik: Set razor edit to all tracks",
     Call<ExtendRazorEditsToAllTracksIfAny>},
    {"ORVIK_SETTING", kSettingsWindowTitle, OpenSettings, ToggleState::Off},
    {"ORVIK_VSCROLL", "Orvik: Smooth vertical scroll", QueueScroll<QueueArrangeVScroll>},
    {"ORVIK_HSCROLL", "Orvik: Smooth horizontal scroll", QueueScroll<QueueArrangeHScroll>},
    InMidiEditor(
        {"ORVIK_MVSCROL", "Orvik: Smooth vertical scroll", QueueScroll<QueueMidiEditorVScroll>}),
    InMidiEditor(
        {"ORVIK_MHSCROL", "Orvik: Smooth horizontal scroll", QueueScroll<QueueMidiEditorHScroll>}),
    {"ORVIK_ZOOM", "Orvik: Toggle Smart Zoom", ToggleSmartZoomAction, ToggleState::Off},
    {"ORVIK_SCROLL_C", "Orvik: Scroll To Cursor", Call<ScrollViewToCursor>},
    {"ORVIK_REN_IT", "Orvik: Rename Item(s)", OpenOverArrange<OpenRenameItemsWindow>},
    {"ORVIK_TR_NOTES", "Orvik: Edit Track Notes", OpenOverArrange<OpenTrackNotesWindow>},
    {"ORVIK_GMODE", "Orvik: God Mode", Call<StartGodMode>},
    {"ORVIK_SCR_T", "Orvik: Scroll To Top", Call<ScrollArrangeToTop>},
    {"ORVIK_SCR_B", "Orvik: Scroll To Bottom", Call<ScrollArrangeToBottom>},
    {"ORVIK_CRS_10R", "Orvik: Move Cursor 10 pixels Right", Call<NudgeCursorRight>},
    {"ORVIK_CRS_10L", "Orvik: Move Cursor 10 pixels Left", Call<NudgeCursorLeft>},
    {"ORVIK_DEL_IT_MED", "Orvik: Delete Item(s) and Media", Call<DeleteItemsAndMediaAction>},
};

} // namespace

void RegisterActionTable()
{
    // The description goes before the id here, the reverse of their order in a row. Both are const
    // char*, so the compiler would not notice a swap. The rows and their texts are static, so the
    // pointers stay valid as long as the extension is loaded.
    for (const ActionRow& row : kActions)
        RegisterActionInSection(row.description, row.id, row.toggle, row.callback, row.section);
}

void RestoreSampleToggle()
{
    // Only a stored value that reads as 1 turns the action on. With "0", or on a first start with
    // nothing stored, it keeps the Off from its row.
    if (ParseIntText(TextOrEmpty(reaper::GetExtState(kSampleSection, kSampleKey))) == 1)
        SetActionToggleState(kSampleToggleId, ToggleState::On);
}

} // namespace orvik
