/*
 * Stores what the extension registers as lists of addresses by key, and hands out command ids by
 * name. Register is the one way in, for removal too. Serial numbers rise with each stored entry,
 * and AnyOf relies on that order to find its place again after a visitor has changed the list.
 */
#include "model/registrations.h"

#include "model/rules.h"
#include "platform/reaper/records.h"

namespace standin {
namespace {

constexpr int kFirstNamedCommandId = 53000;

// "<accelerator" puts a hook before those already registered. A guess: the host's own order
// among several such hooks is not known.
constexpr std::string_view kKeys[] = {
    "<accelerator", "accelerator",    "csurf_inst",    "custom_action", "gaccel", "hookcommand",
    "hookcommand2", "hookcustommenu", "projectconfig", "projectimport", "timer",  "toggleaction",
};
constexpr std::string_view kScriptKeyPrefixes[] = {"API_", "APIdef_", "APIvararg_"};

bool IsModelled(std::string_view key)
{
    return std::ranges::count(kKeys, key) > 0 ||
           std::ranges::any_of(kScriptKeyPrefixes,
                               [&](std::string_view prefix) { return key.starts_with(prefix); });
}

} // namespace

int Registrations::Register(std::string_view key, void* value)
{
    // Comes before the checks below, so a key that is refused can still be removed: "-timer"
    // removes from "timer".
    if (key.starts_with('-'))
        return Remove(key.substr(1), value) ? 1 : 0;
    if (!value || refused_.contains(key))
        return 0;
    if (key == "command_id")
        return AllocateCommandId(static_cast<const char*>(value));
    if (!IsModelled(key)) {
        BreakRule("the registration key \"" + std::string{key} + "\" is not modelled");
        return 0;
    }

    // Added at the end with the highest serial, which keeps the list sorted for the binary search
    // in AnyOf.
    entries_[std::string{key}].push_back({++lastSerial_, value});
    if (key == "custom_action")
        return AllocateCommandId(static_cast<const reaper::CustomActionRecord*>(value)->id);
    return 1;
}

void* Registrations::Find(std::string_view key) const
{
    const std::vector<Entry>& entries = EntriesOf(key);
    return entries.empty() ? nullptr : entries.back().value;
}

std::vector<std::string> Registrations::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, entries] : entries_) {
        if (!entries.empty())
            keys.push_back(key);
    }
    return keys;
}

int Registrations::CommandId(std::string_view name) const
{
    const auto found = commandIds_.find(name);
    return found == commandIds_.end() ? 0 : found->second;
}

const char* Registrations::CommandName(int id) const
{
    const auto found =
        std::ranges::find_if(commandIds_, [id](const auto& named) { return named.second == id; });
    return found == commandIds_.end() ? nullptr : found->first.c_str();
}

// Empties the lists but keeps the keys, for walks in progress. Command ids and refused keys stay
// as well.
void Registrations::Clear()
{
    for (auto& [key, entries] : entries_)
        entries.clear();
}

const std::vector<Registrations::Entry>& Registrations::EntriesOf(std::string_view key) const
{
    // Static, because callers keep the returned reference.
    static const std::vector<Entry> kNone;
    const auto found = entries_.find(key);
    return found == entries_.end() ? kNone : found->second;
}

int Registrations::AllocateCommandId(const char* name)
{
    if (!name)
        return 0;
    // The map's size serves as the counter, so names must never be erased, or an id could be given
    // out twice. The first name gets 53000 and the second 53001; a name already known keeps its
    // id, and the new number goes unused.
    const int nextId = kFirstNamedCommandId + static_cast<int>(commandIds_.size());
    return commandIds_.try_emplace(name, nextId).first->second;
}

bool Registrations::Remove(std::string_view key, void* value)
{
    // What was put first is removed under its plain key.
    if (!key.starts_with('<') && Remove("<" + std::string{key}, value))
        return true;
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return false;
    std::vector<Entry>& entries = found->second;
    // Takes out the oldest match alone, so a value registered twice has to be removed twice.
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    if (entry == entries.end())
        return false;
    entries.erase(entry);
    return true;
}

} // namespace standin
