/*
 * Owns the extension's actions and routes the host's calls to them. Registering creates an
 * action_entry, whose constructor announces it to the host, and stores it in g_ActionRegistry. The
 * host's hooks then find entries by command id, while the extension's own code reads and sets
 * toggle states by text id. Destroying the registry at unload unregisters every entry.
 */
#include "core/actions.h"

#include "base/text.h"
#include "base/until_unload.h"
#include "core/plugin_record.h"
#include "platform/reaper/boundary.h"

#include <algorithm>
#include <span>
#include <vector>

namespace orvik {
namespace {

struct ActionRegistry {
    /// Whoever still shares an entry must not keep it in the host's list.
    ~ActionRegistry()
    {
        for (const auto& entry : entries)
            entry->Unregister();
    }

    std::vector<std::shared_ptr<action_entry>> entries;
};

UntilUnload<ActionRegistry> g_ActionRegistry;

// Empty before the first registration and also while the registry is being destroyed, since the
// holder is already null then. The span points into the vector, so adding an action may invalidate
// it.
std::span<const std::shared_ptr<action_entry>> Actions()
{
    if (!g_ActionRegistry)
        return {};
    return g_ActionRegistry->entries;
}

// The first match wins. The pointer is borrowed from the registry and survives growth of the
// vector, which moves only the shared pointers.
template <typename Predicate>
action_entry* FindAction(Predicate matches)
{
    const auto actions = Actions();
    const auto found = std::ranges::find_if(actions, [&](auto& entry) { return matches(*entry); });
    return found == actions.end() ? nullptr : found->get();
}

// Command 0 is refused because entries that the host has not taken report 0 as their id.
action_entry* FindByCommand(int command)
{
    return FindAction(
        [&](const action_entry& entry) { return command != 0 && entry.CommandId() == command; });
}

void RunGuarded(action_entry& action)
{
    Guarded(action.Id().c_str(), [&] { action.Run(); });
}

bool IsToggle(const action_entry& entry)
{
    return entry.toggle != ToggleState::None;
}

// A null section or name becomes an empty text, which matches neither name.
bool HasOurActions(const reaper::ActionSection* section)
{
    const std::string_view name = section ? TextOrEmpty(section->name) : "";
    return name == "Main" || name == "MIDI Editor";
}

} // namespace

action_entry::action_entry(std::string description, std::string id, ToggleState initialToggle,
                           Callback callback, int section)
    : toggle{initialToggle},
      m_description{std::move(description)},
      m_id{std::move(id)},
      m_callback{std::move(callback)}
{
    // Without the host's record the entry still exists and keeps its toggle state, but its command
    // id stays 0, so no command finds it.
    if (!g_PluginRec)
        return;
    if (section == reaper::kMainSection)
        RegisterInMainSection();
    else
        RegisterInSection(section);
}

bool action_entry::Flip()
{
    // Off becomes On; On becomes Off, and so does None.
    toggle = ToToggleState(toggle == ToggleState::Off);
    return toggle == ToggleState::On;
}

void action_entry::Unregister()
{
    // Undoes the registrations in reverse order, as the listing refers to the command's id. A
    // second call finds both empty and does nothing.
    m_listing.reset();
    m_command.reset();
}

void action_entry::RegisterInMainSection()
{
    // The command comes first because the record below needs the id that the host answers with.
    m_command.emplace("command_id", m_id.c_str());
    m_actionRecord = {.shortcut = {.command = static_cast<std::uint16_t>(CommandId())},
                      .description = m_description.c_str()};
    m_listing.emplace("gaccel", &m_actionRecord);
}

void action_entry::RegisterInSection(int section)
{
    // The record borrows the entry's own strings, so both must stay in place while registered.
    // This single registration covers id and description, and m_listing stays empty.
    m_customRecord = {.section = section, .id = m_id.c_str(), .description = m_description.c_str()};
    m_command.emplace("custom_action", &m_customRecord);
}

std::shared_ptr<action_entry> RegisterActionInSection(std::string description, std::string id,
                                                      ToggleState toggle,
                                                      action_entry::Callback callback, int section)
{
    // The caller gets a second share of the entry; the registry keeps its own, so dropping the
    // result does not unregister the action.
    return g_ActionRegistry.GetOrCreate().entries.emplace_back(std::make_shared<action_entry>(
        std::move(description), std::move(id), toggle, std::move(callback), section));
}

std::shared_ptr<action_entry> RegisterAction(std::string description, std::string id,
                                             ToggleState toggle, action_entry::Callback callback)
{
    return RegisterActionInSection(std::move(description), std::move(id), toggle,
                                   std::move(callback), reaper::kMainSection);
}

bool RunActionIfCommand(std::string_view id, int command)
{
    action_entry* action = FindByCommand(command);
    if (!action || action->Id() != id)
        return false;
    RunGuarded(*action);
    return true;
}

ToggleState GetActionToggleState(std::string_view id)
{
    const action_entry* action =
        FindAction([&](const action_entry& entry) { return IsToggle(entry) && entry.Id() == id; });
    return action ? action->toggle : ToggleState::None;
}

void SetActionToggleState(std::string_view id, ToggleState state)
{
    // Sets every toggle with this id, whereas GetActionToggleState reads the first.
    for (const auto& entry : Actions()) {
        if (IsToggle(*entry) && entry->Id() == id)
            entry->toggle = state;
    }
}

bool OnHookCommand2(reaper::ActionSection* section, int command, int val, int valhw, int relmode,
                    HWND__*)
{
    action_entry* action = HasOurActions(section) ? FindByCommand(command) : nullptr;
    if (!action)
        return false;

    // Stored before the run, because the callback receives nothing but the entry.
    action->val = val;
    action->valhw = valhw;
    action->relmode = relmode;
    RunGuarded(*action);
    return true;
}

int OnToggleAction(int command)
{
    constexpr int kNoToggle = -1;
    const action_entry* action = FindAction([&](const action_entry& entry) {
        return command != 0 && entry.CommandId() == command && IsToggle(entry);
    });
    // The comparison turns into 1 or 0. An action that is no toggle fails the search above and
    // gives -1.
    return action ? action->toggle == ToggleState::On : kNoToggle;
}

} // namespace orvik
