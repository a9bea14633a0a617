/*
 * Gathers the actions that the extension registered, from two kinds of registration, into one list
 * ordered by id, and finds one by name.
 */
#include "model/actions.h"

#include "platform/reaper/records.h"

#include <algorithm>

namespace standin {

const char* SectionName(Section section)
{
    return section == Section::MidiEditor ? "MIDI Editor" : "Main";
}

std::vector<Action> RegisteredActions(const Registrations& registrations)
{
    std::vector<Action> actions;
    registrations.ForEach<const reaper::ActionRecord*>("gaccel", [&](const auto* record) {
        const int id = record->shortcut.command;
        // These records hold only the number, so the name is looked up; an action without one gets
        // an empty name. The custom actions below hold the name, and their number is looked up.
        const char* name = registrations.CommandName(id);
        actions.push_back({id, Section::Main, name ? name : "", record->description});
    });
    registrations.ForEach<const reaper::CustomActionRecord*>(
        "custom_action", [&](const auto* record) {
            const auto section = static_cast<Section>(record->section);
            actions.push_back(
                {registrations.CommandId(record->id), section, record->id, record->description});
        });
    // Being stable, the sort keeps actions with equal ids in the order they were gathered.
    std::ranges::stable_sort(actions, {}, &Action::id);
    return actions;
}

std::optional<Action> FindAction(const Registrations& registrations, std::string_view name)
{
    // Takes off one underscore only: "_FOO" finds "FOO".
    if (name.starts_with('_'))
        name.remove_prefix(1);
    const std::vector<Action> actions = RegisteredActions(registrations);
    const auto found = std::ranges::find(actions, name, &Action::name);
    return found == actions.end() ? std::nullopt : std::optional{*found};
}

} // namespace standin
