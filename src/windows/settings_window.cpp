#include "windows/settings_window.h"

#include "base/parse.h"
#include "base/text.h"
#include "core/host/menu_insertion.h"
#include "core/host/window_creation_hook.h"
#include "core/settings.h"
#include "platform/reaper/functions.h"
#include "platform/win32/screen_dpi.h"
#include "ui/controls/buttons.h"
#include "ui/controls/label.h"
#include "ui/controls/line_edit.h"
#include "windows/placement.h"
#include "windows/settings_layout.h"

#include <span>

namespace orvik {
namespace {

using Column = SettingsLayout::Column;

struct SettingRow {
    const char* label;
    bool* variable;
    Column column;
    int row;
};

constexpr SettingRow kGeneral[] = {
    {"Live Behavior", &g_LiveBehavior, Column::Left, 0},
    {"Auto Delete Backups", &g_AutoDel_Back, Column::Left, 1},
    {"Select Items In Area", &g_SelectInArea, Column::Left, 2},
    {"Adaptive Grid", &g_AutoGrid, Column::Left, 3},
    {"Set Cursor At Selection Start", &g_MCursToStart, Column::Right, 0},
    {"Auto Project Length", &g_AutoLength, Column::Right, 1},
};
constexpr SettingRow kTracks[] = {
    {"Exclusive Solo by Default", &g_AutoExSolo, Column::Left, 0},
    {"Exclusive Rec by Default", &g_AutoExRec, Column::Left, 1},
};
constexpr SettingRow kEnvelopes[] = {
    {"One Track Envelope", &g_AutoHideEnvelopes, Column::Right, 0},
    {"Auto Add Envelopes", &g_AutoAddEnvelopes, Column::Right, 1},
};
constexpr SettingRow kTransport[] = {
    {"Mute Monitors At Rec", &g_AutoMuteMasterHardware, Column::Left, 0},
};
constexpr SettingRow kDisplay[] = {
    {"Paint Over Arrange", &g_PaintOnArrange, Column::Right, 0},
};

/// The text when it is a number from 1 to 9, else "1".
std::string ValidHardwareIndex(std::string_view text)
{
    const int index = IsAllDigits(text) ? ParseIntText(text) : 0;
    return std::string{index >= 1 && index <= 9 ? text : "1"};
}

void OnMuteHardwareIndexChanged(const std::string& text)
{
    const std::string index = ValidHardwareIndex(text);
    g_AutoMuteMasterHardwareIndex = ParseIntText(index);
    reaper::SetExtState(kSettingsSection, kMuteHardwareIndexKey, index.c_str(), /*persist=*/true);
}

class OrvikSetWin final : public DialogWindow {
public:
    OrvikSetWin(HWND parent, std::string_view title) : DialogWindow{parent, title}
    {
        g_NextControlId = 0;
        AddGroup("General", 0, Column::Both, kGeneral);
        AddGroup("Tracks", 1, Column::Left, kTracks);
        AddGroup("Envelopes", 1, Column::Right, kEnvelopes);
        AddGroup("Transport", 2, Column::Left, kTransport);
        AddHardwareIndex(2, 1);
        AddGroup("Display", 2, Column::Right, kDisplay);
        CentreOnMainWindow(*this, m_layout.WindowSize());
    }

private:
    void AddGroup(const char* caption, int band, Column column,
                  std::span<const SettingRow> settings)
    {
        Add<GroupBox>(caption).SetBounds(m_layout.Group(band, column));
        for (const SettingRow& setting : settings)
            AddSettingCheckBox(setting, band);
    }

    void AddSettingCheckBox(const SettingRow& setting, int band)
    {
        auto& box = Add<CheckBox>(setting.label);
        box.SetBounds(m_layout.Row(band, setting.column, setting.row));
        box.SetChecked(*setting.variable);
        box.onClick = [&setting](bool on) { ChangeBoolSetting(*setting.variable, on); };
    }

    void AddHardwareIndex(int band, int row)
    {
        const std::string_view stored = TextOrEmpty(GetExtStateString(kMuteHardwareIndexKey));
        auto& field = Add<WinLineEdit>(ValidHardwareIndex(stored));
        field.SetBounds(m_layout.DigitField(band, row));
        field.onTextChanged = OnMuteHardwareIndexChanged;
        Add<WinLabel>("Mute Hardware Index").SetBounds(m_layout.DigitLabel(band, row));
    }

    SettingsLayout m_layout{GetDpiScale(), GetFontHeight()};
};

} // namespace

HWND OpenSettingsWindow(HWND parent)
{
    return OpenWindow<OrvikSetWin>(parent, kSettingsWindowTitle)->Handle();
}

void AddSettingsMenuEntry(HMENU menu)
{
    const int command = reaper::NamedCommandLookup("_ORVIK_SETTING");
    if (MenuHasCommand(menu, command))
        return;
    AddMenuItem(menu, kMenuSeparator, 0);
    AddMenuItemLocalized(menu, kSettingsWindowTitle, command);
}

} // namespace orvik
