/*
 * Writes the extension's preferred settings into the host, partly as keys in its ini file and
 * partly through API calls on the running program. SetUpHostEnvironment does the ini keys first,
 * then the grid, the keyboard, the focus and the mouse modifiers. ApplyProjectConfigDefaults sets
 * the metronome sounds again as live configuration variables, from the same table that the ini
 * keys use. Image and sound paths are applied only if their files exist.
 */
#include "workspace/host_environment.h"

#include "arrange/config_tweaks.h"
#include "base/files.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "core/host/config_variables.h"
#include "core/host/host_ini.h"
#include "platform/reaper/commands.h"
#include "platform/win32/this_process.h"
#include "workspace/virtual_keyboard.h"

#include <string>
#include <string_view>

namespace orvik {
namespace {

constexpr int kHostSetUpCommand = 40879;
// A sixteenth note, 1/16 of a whole note.
constexpr double kMidiEditorGridWholeNotes = 0.0625;

constexpr std::string_view kSplashImage = "ColorThemes\\Orvik\\OrvikSplash.png";
constexpr std::string_view kMetronomeFolder = "Scripts\\Orvik\\ReaperResources\\Metronome\\";

struct MetronomeSound {
    // Serves both as the ini key and as the name of the configuration variable, so the two must
    // stay the same.
    const char* key;
    std::string_view file;
};

constexpr MetronomeSound kMetronomeSounds[] = {
    {"projmetrofn1", "MetronomeUp.wav"},
    {"projmetrofn2", "Metronome.wav"},
};

struct MouseModifier {
    const char* context;
    // Zero is the plain mouse action with no key held; kAlt is the same gesture with Alt.
    int modifiers;
    const char* action;
};

constexpr int kAlt = 4;

constexpr MouseModifier kMouseModifiers[] = {
    {"MM_CTX_MIDI_NOTE", 0, "-1"},      {"MM_CTX_MIDI_NOTE_CLK", 0, "1"},
    {"MM_CTX_MIDI_PIANOROLL", 0, "10"}, {"MM_CTX_MIDI_PIANOROLL_CLK", 0, "1"},
    {"MM_CTX_MIDI_CCLANE", 0, "12"},    {"MM_CTX_MIDI_CCLANE", kAlt, "13"},
    {"MM_CTX_MIDI_CCEVT", 0, "2"},      {"MM_CTX_MIDI_CCEVT", kAlt, "10"},
    {"MM_CTX_ENVSEG", 0, "2"},          {"MM_CTX_ENVSEG", kAlt, "-1"},
    {"MM_CTX_ENVPT", 0, "-1"},
};

/// Recordings land in the temporary folder until the project is saved somewhere.
std::string RecordingFolder()
{
    std::string folder = GetTempFolder();
    // Cuts the last character unseen, so the folder must not be empty and must end in a separator.
    folder.pop_back();
    return folder;
}

std::string MetronomeSoundPath(const MetronomeSound& sound)
{
    return GetResourceFilePath(std::string{kMetronomeFolder} + std::string{sound.file});
}

/// The theme's files are not everyone's: without one, the host keeps its own.
void WriteFileKeyIfPresent(const std::string& ini, std::string_view section, std::string_view key,
                           const std::string& file)
{
    if (FileExists(file))
        WriteIniValue(ini, section, key, file);
}

void WriteIniKeys()
{
    const std::string ini{TextOrEmpty(reaper::get_ini_file())};
    WriteIniValue(ini, kHostIniSection, "defrecpath", RecordingFolder());
    WriteFileKeyIfPresent(ini, "reaper", "splashimage", GetResourceFilePath(kSplashImage));
    for (const MetronomeSound& sound : kMetronomeSounds)
        WriteFileKeyIfPresent(ini, "reaper", sound.key, MetronomeSoundPath(sound));
    WriteIniValue(ini, "vkb", "notecenter", "72");
    WriteIniValue(ini, "midiedit", "toolbar_h", "1");
}

} // namespace

void SetUpHostEnvironment()
{
    WriteIniKeys();
    // A null project means the active one.
    reaper::SetMIDIEditorGrid(nullptr, kMidiEditorGridWholeNotes);
    // The keyboard command after this is a toggle, so the state is asked first: run blindly, it
    // would close a keyboard that is already open.
    reaper::Main_OnCommand(kHostSetUpCommand, 0);
    // The command hook hides the keyboard that this opens.
    if (reaper::GetToggleCommandState(static_cast<int>(HostCommand::ToggleVirtualKeyboard)) == 0)
        RunCommand(HostCommand::ToggleVirtualKeyboard);
    else
        ShowVirtualKeyboardTranslucent(false);
    // Returns the focus to the track panels, after the keyboard step, which can take it.
    reaper::SetCursorContext(0, nullptr);
    SetConfigInt("env_deffoc", 1);
    for (const MouseModifier& modifier : kMouseModifiers)
        reaper::SetMouseModifier(modifier.context, modifier.modifiers, modifier.action);
}

void ApplyProjectConfigDefaults()
{
    SyncFreeModeOption();
    for (const MetronomeSound& sound : kMetronomeSounds) {
        const std::string path = MetronomeSoundPath(sound);
        // Without the file, the sound that the project brought stays.
        if (FileExists(path))
            SetConfigString(sound.key, path.c_str());
    }
    ApplyArrangeConfigTweaks();
}

} // namespace orvik
