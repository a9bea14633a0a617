#include "windows/toolbar_menu.h"

#include "base/ini_file.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/host/key_map.h"
#include "core/host/toolbar_windows.h"
#include "platform/reaper/ranges.h"
#include "platform/win32/input.h"
#include "platform/win32/window_geometry.h"
#include "project/items/source_type.h"
#include "project/razor/razor_text.h"
#include "ui/popup_menu.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvik {
namespace {

constexpr std::string_view kSeparatorToken = "-1";
constexpr int kFloatingToolbars = 16;
constexpr int kFloatingMidiToolbars = 8;

struct ContextTag {
    std::string_view tag;
    bool (*holds)();
};

constexpr ContextTag kContextTags[] = {
    {"_MwAs", [] { return GetSelectedItemsKind() == SelectedItemsKind::Audio; }},
    {"_MwMs", [] { return GetSelectedItemsKind() == SelectedItemsKind::Midi; }},
    {"_MwIs", [] { return reaper::CountSelectedMediaItems(nullptr) != 0; }},
    {"_MwTs", [] { return reaper::CountSelectedTracks(nullptr) != 0; }},
    {"_MwRs", [] { return AnyRazorEdits(); }},
};

bool IsAudio(SourceType type)
{
    using enum SourceType;
    return type == Wave || type == Rex || type == Flac || type == Mp3 || type == Vorbis;
}

bool SuitsSelection(std::string_view scriptText)
{
    return std::ranges::all_of(kContextTags, [&](const ContextTag& context) {
        return !Contains(scriptText, context.tag) || context.holds();
    });
}

/// 0 for a token that names no command.
int ToCommandId(std::string_view token)
{
    if (IsAllDigits(token))
        return ParseWholeInt(token).value_or(0);
    return reaper::NamedCommandLookup(std::string{token}.c_str());
}

PopupMenu::CheckState CheckStateOf(int section, int command)
{
    const int state = reaper::GetToggleCommandStateEx(section, command);
    return state < 0 ? PopupMenu::CheckState::Plain : ToCheckState(state != 0);
}

void RunInSection(int section, int command)
{
    if (command == 0)
        return;
    if (section == reaper::kMainSection)
        reaper::Main_OnCommand(command, 0);
    else if (const HWND editor = reaper::MIDIEditor_GetActive())
        reaper::MIDIEditor_OnCommand(editor, command);
}

/// `button` is a command and, after a blank, its label.
void AddEntry(PopupMenu& menu, std::string_view button, int section, ScriptLineCache& scripts)
{
    std::string_view rest = button;
    const std::string_view token = TakeField(rest, ' ');
    if (token == kSeparatorToken) {
        menu.AddSeparator();
        return;
    }
    const int command = ToCommandId(token);
    const bool grayed = !SuitsSelection(ReadScriptOfCommand(reaper::kMainSection, token, scripts));
    menu.AddItemGrayedWithState(std::string{token == button ? button : rest}, grayed,
                                CheckStateOf(section, command),
                                [=](PopupMenu::CheckState) { RunInSection(section, command); });
}

bool IsToolbar(HWND window)
{
    const auto isOneOf = [window](ToolbarKind kind, int count) {
        return std::ranges::any_of(std::views::iota(1, count + 1), [&](int number) {
            return FindToolbarWindow(number, kind) == window;
        });
    };
    return window &&
           (isOneOf(ToolbarKind::Main, 1) || isOneOf(ToolbarKind::Floating, kFloatingToolbars) ||
            isOneOf(ToolbarKind::FloatingMidi, kFloatingMidiToolbars));
}

/// A menu that a toolbar's button opens drops down below that toolbar.
POINT MenuPosition()
{
    POINT point = WndGetCursorPos().value_or(POINT{});
    if (const HWND window = WindowFromPoint(point); IsToolbar(window))
        point.y = WndGetWindowRect(window).value_or(RECT{}).bottom;
    return point;
}

} // namespace

void ShowToolbarAsPopupMenu(ToolbarKind kind, int number)
{
    const bool isForEditor = kind == ToolbarKind::FloatingMidi || kind == ToolbarKind::PianoRoll;
    const int commandSection = isForEditor ? reaper::kMidiEditorSection : reaper::kMainSection;
    const IniFile toolbars = IniFile::Load(GetMenuIniPath());
    const std::string toolbar = GetToolbarSection(kind, number);

    PopupMenu menu{reaper::GetMainHwnd()};
    ScriptLineCache scripts;
    for (int index = 0;; ++index) {
        const auto button = toolbars.Get(toolbar, fmt::format("item_{}", index));
        if (!button || button->empty())
            break;
        AddEntry(menu, *button, commandSection, scripts);
    }
    const POINT position = MenuPosition();
    menu.Show(position.x, position.y, /*onScreen=*/true);
}

SelectedItemsKind GetSelectedItemsKind()
{
    bool hasAudio = false;
    bool hasMidi = false;
    for (MediaItem* item : SelectedItems()) {
        if (MediaItem_Take* take = reaper::GetActiveTake(item)) {
            hasAudio |= IsAudio(GetSourceTypeCode(take));
            hasMidi |= reaper::TakeIsMIDI(take);
        }
    }
    if (hasAudio)
        return hasMidi ? SelectedItemsKind::Both : SelectedItemsKind::Audio;
    return hasMidi ? SelectedItemsKind::Midi : SelectedItemsKind::Neither;
}

} // namespace orvik
