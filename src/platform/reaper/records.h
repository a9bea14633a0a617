#pragma once

#include "platform/reaper/types.h"

#include <cstddef>
#include <cstdint>

// The records that pass between the host and an extension. The host keeps the address of a
// registered record and of the texts in it, so neither may move until it is unregistered.

namespace reaper {

/// Returns 0 when the host refuses. The same key with "-" in front takes a registration back.
using RegisterFunction = int (*)(const char* key, void* value);

/// Returns null for a name that the host does not know.
using LookupFunction = void* (*)(const char* name);

/// The only version of the plug-in record that these declarations describe.
constexpr int kPluginVersion = 0x20E;

/// What the host hands to the entry point.
struct PluginRecord {
    int callerVersion = 0;
    HWND__* mainWindow = nullptr;
    RegisterFunction registerFunction = nullptr;
    LookupFunction lookupFunction = nullptr;
};
static_assert(sizeof(PluginRecord) == 32 && offsetof(PluginRecord, mainWindow) == 8 &&
              offsetof(PluginRecord, registerFunction) == 16 &&
              offsetof(PluginRecord, lookupFunction) == 24);

/// Windows' ACCEL.
struct Shortcut {
    std::uint8_t flags = 0;
    std::uint16_t key = 0;
    std::uint16_t command = 0;
};
static_assert(sizeof(Shortcut) == 6 && offsetof(Shortcut, command) == 4);

/// "gaccel": puts a command of the main section in the action list.
struct ActionRecord {
    Shortcut shortcut;
    const char* description = nullptr;
};
static_assert(sizeof(ActionRecord) == 16 && offsetof(ActionRecord, description) == 8);

/// "custom_action": makes a command in any section.
struct CustomActionRecord {
    int section = 0;
    const char* id = nullptr;
    const char* description = nullptr;
    void* extra = nullptr;
};
static_assert(sizeof(CustomActionRecord) == 32 && offsetof(CustomActionRecord, id) == 8 &&
              offsetof(CustomActionRecord, description) == 16);

/// "accelerator": sees each key message before the host does.
struct AcceleratorRecord {
    int (*translate)(tagMSG* message, AcceleratorRecord* self) = nullptr;
    bool isLocal = false;
    void* user = nullptr;
};
static_assert(sizeof(AcceleratorRecord) == 24 && offsetof(AcceleratorRecord, isLocal) == 8 &&
              offsetof(AcceleratorRecord, user) == 16);

/// "projectimport": opens files of another format as projects.
struct ProjectImportRecord {
    bool (*wantsFile)(const char* path) = nullptr;
    const char* (*enumerateExtensions)(int index, char** description) = nullptr;
    int (*load)(const char* path, ProjectStateContext* project) = nullptr;
};
static_assert(sizeof(ProjectImportRecord) == 24 && offsetof(ProjectImportRecord, load) == 16);

/// "projectconfig": takes part in loading and saving projects and undo states.
struct ProjectConfigRecord {
    bool (*processLine)(const char* line, ProjectStateContext* context, bool isUndo,
                        ProjectConfigRecord* self) = nullptr;
    void (*save)(ProjectStateContext* context, bool isUndo, ProjectConfigRecord* self) = nullptr;
    void (*beginLoad)(bool isUndo, ProjectConfigRecord* self) = nullptr;
    void* user = nullptr;
};
static_assert(sizeof(ProjectConfigRecord) == 32 && offsetof(ProjectConfigRecord, beginLoad) == 16);

constexpr int kMainSection = 0;
constexpr int kMidiEditorSection = 32060;

/// A section of the action list. It belongs to the host.
struct ActionSection {
    int id = 0;
    const char* name = nullptr;
    std::byte unused[312]{};
};
static_assert(sizeof(ActionSection) == 328 && offsetof(ActionSection, name) == 8);

} // namespace reaper
