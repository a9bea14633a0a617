/*
 * Keeps two sets of values: `current_`, which answers every lookup, and `stored_`, which mirrors
 * what is meant for the file. A persistent change goes to both and saves at once; any other change
 * touches `current_` alone and is gone after the run.
 */
#include "model/extension_state.h"

namespace standin {

// Relies on the order of the members in the class: `stored_` reads from `file_`, and `current_`
// copies `stored_`.
ExtensionState::ExtensionState(const std::filesystem::path& resourceFolder)
    : file_{resourceFolder / "reaper-extstate.ini"}, stored_{file_}, current_{stored_}
{}

const std::string* ExtensionState::Find(std::string_view section, std::string_view key) const
{
    return current_.Find(section, key);
}

std::string ExtensionState::Get(std::string_view section, std::string_view key) const
{
    const std::string* value = Find(section, key);
    return value ? *value : std::string{};
}

void ExtensionState::Set(std::string_view section, std::string_view key, std::string_view value,
                         bool persist)
{
    // Saving `stored_` rather than `current_` keeps temporary values out of the file.
    if (persist) {
        stored_.Set(section, key, value);
        stored_.Save(file_);
    }
    current_.Set(section, key, value);
}

void ExtensionState::Delete(std::string_view section, std::string_view key, bool persist)
{
    // Without `persist` the value is hidden for this run only and is read from the file again at
    // the next start.
    if (persist) {
        stored_.Remove(section, key);
        stored_.Save(file_);
    }
    current_.Remove(section, key);
}

} // namespace standin
