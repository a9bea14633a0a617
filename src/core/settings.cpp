/*
 * Carries settings between the variables in the header and the host's extension state. One table
 * ties each flag to its key, and both loading and changing go through it, so a flag without a row
 * is neither read nor stored. A missing key leaves its variable at the initial value.
 */
#include "core/settings.h"

#include "base/parse.h"
#include "base/text.h"
#include "platform/reaper/functions.h"

#include <algorithm>

namespace orvik {
namespace {

struct BoolSetting {
    const char* key;
    bool* variable;
    // Must agree with the variable's initial value, because a deleted key means that value at the
    // next load.
    bool isOnByDefault = true;
};

constexpr BoolSetting kBoolSettings[] = {
    {"g_PaintOnArrange", &g_PaintOnArrange},
    {"g_LiveBehavior", &g_LiveBehavior},
    {"g_AutoDel_Back", &g_AutoDel_Back},
    {"g_SelectInArea", &g_SelectInArea},
    {"g_AutoGrid", &g_AutoGrid},
    {"g_MCursToStart", &g_MCursToStart},
    {"g_AutoLength", &g_AutoLength},
    {"g_AutoExSolo", &g_AutoExSolo},
    {"g_AutoExRec", &g_AutoExRec},
    {"g_AutoHideEnvelopes", &g_AutoHideEnvelopes},
    {"g_AutoAddEnvelopes", &g_AutoAddEnvelopes},
    {"AutoMuteMasterHardware", &g_AutoMuteMasterHardware, false},
    {"g_winclose", &g_winclose, false},
};

} // namespace

void LoadExtensionSettings()
{
    for (const BoolSetting& setting : kBoolSettings)
        ReadBoolSetting(setting.variable, setting.key);
    ReadIntSetting(&g_AutoMuteMasterHardwareIndex, kMuteHardwareIndexKey);
}

void ChangeBoolSetting(bool& setting, bool on)
{
    setting = on;
    const auto row = std::ranges::find(kBoolSettings, &setting, &BoolSetting::variable);
    // A flag without a row still changes for this run, but nothing is stored.
    if (row == std::end(kBoolSettings))
        return;
    // Turning on `g_AutoGrid` deletes its key, since it starts as true; turning on `g_winclose`
    // stores "1", since it starts as false. Off stores "0" for either.
    if (on && row->isOnByDefault)
        reaper::DeleteExtState(kSettingsSection, row->key, /*persist=*/true);
    else
        reaper::SetExtState(kSettingsSection, row->key, on ? "1" : "0", /*persist=*/true);
}

int GetExtStateInt(const char* key)
{
    const std::string_view text = TextOrEmpty(GetExtStateString(key));
    return text.empty() ? kAbsentSetting : ParseIntText(text);
}

const char* GetExtStateString(const char* key)
{
    return reaper::HasExtState(kSettingsSection, key) ? reaper::GetExtState(kSettingsSection, key)
                                                      : nullptr;
}

bool ReadBoolSetting(bool* setting, const char* key)
{
    const int value = GetExtStateInt(key);
    // A stored 2 changes nothing, yet the result is true because the key exists. Text that is no
    // number arrives as 0 and turns the flag off.
    if (setting && (value == 0 || value == 1))
        *setting = value == 1;
    return value != kAbsentSetting;
}

bool ReadIntSetting(int* setting, const char* key)
{
    const int value = GetExtStateInt(key);
    if (setting && value != kAbsentSetting)
        *setting = value;
    return value != kAbsentSetting;
}

} // namespace orvik
