/*
 * Runs an extension's library through its life: load, entry calls, unload call, checks for
 * leftovers, and release. The watches on prompts, leaks and file writes exist only while the
 * library is mapped, and a broken expectation goes to BreakRule.
 */
#include "gui/extension.h"

#include "api/audio.h"
#include "gui/preview_player.h"
#include "model/audio/wav_sink.h"
#include "model/files.h"
#include "model/host.h"
#include "model/rules.h"

#include <stdexcept>

namespace standin {

Extension::Extension(std::filesystem::path file, Prompts prompts)
    : file_{std::move(file)},
      library_{LoadLibraryW(file_.c_str())},
      entry_{reinterpret_cast<EntryPoint>(
          reinterpret_cast<void*>(GetProcAddress(library_, "ReaperPluginEntry")))}
{
    if (!library_ || !entry_) {
        // The destructor does not run after a throwing constructor, so a library without the entry
        // point is freed here.
        FreeLibrary(library_);
        throw std::runtime_error{"cannot load the extension " + Utf8FromPath(file_)};
    }
    if (prompts == Prompts::Scripted)
        prompts_.emplace(library_);
    leaks_.emplace(library_);
    writes_.emplace(library_);
}

Extension::~Extension()
{
    // A null record is the unload call.
    if (accepted_)
        entry_(library_, nullptr);

    // The checks come after the unload call, which is the extension's chance to clean up, and
    // before its code is unmapped.
    Host::Current().ReportLeftoverRegistrations();
    ReportLeftoverAudio();
    leaks_->ReportLeftovers();
    leaks_.reset();
    writes_.reset();
    prompts_.reset();
    FreeAndCheck();
}

/// A preview that played on would call into a library that is gone.
void Extension::ReportLeftoverAudio()
{
    if (Host::Current().Get<PreviewPlayer>().StopAll())
        BreakRule("a preview was left playing after unloading");
    if (LiveSinkCount() > 0)
        BreakRule("a sink was left open after unloading");
    if (LiveAccessorCount() > 0)
        BreakRule("an audio accessor was left after unloading");
}

int Extension::Load(const reaper::PluginRecord& record)
{
    // The extension gets a pointer to this member, which outlives the call, unlike the caller's
    // record.
    record_ = record;
    const int result = entry_(library_, &record_);
    // One accepted load is enough to owe the unload call, even if a later one is refused.
    accepted_ = accepted_ || result != 0;
    return result;
}

void Extension::FreeAndCheck()
{
    const CallMeter& calls = Host::Current().calls;
    // Static destructors run inside FreeLibrary, so a count that grows across it gives them away.
    const auto callsBefore = calls.Count();
    FreeLibrary(library_);
    if (calls.Count() != callsBefore)
        BreakRule("a static destructor of the extension called the host");
    if (GetModuleHandleW(file_.filename().c_str()))
        BreakRule("the extension's library stayed loaded after FreeLibrary");
}

} // namespace standin
