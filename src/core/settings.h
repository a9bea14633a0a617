#pragma once

// The user's settings. They are kept in the host's extension state, never in a project, and read
// once at load; whoever changes one writes both the variable and its key.

namespace orvik {

inline constexpr const char* kSettingsSection = "Orvik_extension";
inline constexpr const char* kMuteHardwareIndexKey = "AutoMuteMasterHardwareIndex";

inline bool g_PaintOnArrange = true;
inline bool g_LiveBehavior = true;
inline bool g_AutoDel_Back = true;
inline bool g_SelectInArea = true;
inline bool g_AutoGrid = true;
inline bool g_MCursToStart = true;
inline bool g_AutoLength = true;
inline bool g_AutoExSolo = true;
inline bool g_AutoExRec = true;
inline bool g_AutoHideEnvelopes = true;
inline bool g_AutoAddEnvelopes = true;
inline bool g_AutoMuteMasterHardware = false;

/// Which of the master's hardware outputs is muted while recording, counted from 1.
inline int g_AutoMuteMasterHardwareIndex = 1;

/// Close the host's warning and "About" windows at start-up.
inline bool g_winclose = false;

void LoadExtensionSettings();

/// Sets one of the flags above and stores it for the next run.
void ChangeBoolSetting(bool& setting, bool on);

/// What `GetExtStateInt` answers for a key that is missing or empty.
constexpr int kAbsentSetting = -1;

/// A value that is no number counts as 0.
int GetExtStateInt(const char* key);

/// The host's own text, or null when the key is missing.
const char* GetExtStateString(const char* key);

/// False when the key is absent. A value other than 0 or 1 leaves the setting as it is.
bool ReadBoolSetting(bool* setting, const char* key);
bool ReadIntSetting(int* setting, const char* key);

} // namespace orvik
