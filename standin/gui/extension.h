#pragma once

#include "gui/leak_watch.h"
#include "gui/read_only_folders.h"
#include "gui/scripted_prompts.h"
#include "platform/reaper/records.h"

#include <filesystem>
#include <optional>

namespace standin {

enum class Prompts { Scripted, AskUser };

/// An extension's library, mapped into the current host.
class Extension {
public:
    /// Throws when the file is not a library with the entry point.
    explicit Extension(std::filesystem::path file, Prompts prompts = Prompts::Scripted);

    /// Makes the unload call, unless every load was refused, and frees the library. Whatever it
    /// leaves behind breaks a rule.
    ~Extension();

    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;

    /// Calls the entry point with a record, and returns its result: 0 is a refusal.
    int Load(const reaper::PluginRecord& record);

private:
    using EntryPoint = int (*)(HINSTANCE, reaper::PluginRecord*);

    void FreeAndCheck();
    static void ReportLeftoverAudio();

    std::filesystem::path file_;
    HMODULE library_;
    EntryPoint entry_;
    reaper::PluginRecord record_;
    std::optional<ScriptedPrompts> prompts_;
    std::optional<LeakWatch> leaks_;
    std::optional<FileWriteGuard> writes_;
    bool accepted_ = false;
};

} // namespace standin
