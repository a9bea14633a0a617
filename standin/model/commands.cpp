/*
 * Keeps the host's command tables and decides who handles a command. Tables defined across the
 * program register into one shared map during start-up, and each `Commands` copies that map when
 * it is constructed, so a later `Define` changes one host only. `Run` offers a command to the
 * extension's hooks first; what they leave is logged, flips its toggle and then takes effect.
 */
#include "model/commands.h"

#include "model/actions.h"
#include "model/host.h"
#include "model/project/editing_commands.h"
#include "model/rules.h"
#include "platform/reaper/records.h"

#include <cstdio>
#include <cstdlib>

namespace standin {
namespace {

using CommandHook = bool (*)(int command, int flag);
using SectionCommandHook = bool (*)(reaper::ActionSection*, int command, int value, int valueHigh,
                                    int relativeMode, HWND__* window);
using ToggleHook = int (*)(int command);

// What the host passes for a command that a key or a menu ran, and no controller.
constexpr int kNoHighValue = -1;

// A local static exists from its first use on, so tables in other files can register whatever the
// order in which their globals are initialised.
std::map<std::pair<Section, int>, Command>& BuiltInCommands()
{
    static std::map<std::pair<Section, int>, Command> commands;
    return commands;
}

} // namespace

CommandTable::CommandTable(std::initializer_list<Command> commands)
{
    for (const Command& command : commands) {
        if (BuiltInCommands().try_emplace({command.section, command.id}, command).second)
            continue;
        std::fprintf(stderr, "The stand-in models command %d twice.\n", command.id);
        std::abort();
    }
}

Commands::Commands(Host& host) : host_{host}
{
    for (const auto& [key, command] : BuiltInCommands())
        Define(command);
}

void Commands::Run(int id, Section section, HWND__* window, int value)
{
    // A command that a hook takes is neither logged nor toggled here.
    if (RunHooks(id, section, window, value))
        return;

    logs_[section].push_back(id);
    if (const auto toggle = toggles_.find({section, id}); toggle != toggles_.end())
        toggle->second = !toggle->second;
    // A main-section command without an effect of its own falls through to the editing commands;
    // one of the MIDI editor ends here, logged.
    if (const auto found = commands_.find({section, id});
        found != commands_.end() && found->second.effect)
        found->second.effect(host_);
    else if (section == Section::Main)
        RunEditingCommand(host_.ActiveProject(), id);
}

bool Commands::RunNamed(std::string_view name, int value)
{
    const std::optional<Action> action = FindAction(host_.registrations, name);
    if (action)
        Run(action->id, action->section, nullptr, value);
    return action.has_value();
}

// The state kept here comes first, then `isOn`. A known command with neither is no toggle, and the
// extension's hooks are asked only about ids that were never defined.
int Commands::ToggleState(int id, Section section) const
{
    if (const auto toggle = toggles_.find({section, id}); toggle != toggles_.end())
        return toggle->second ? 1 : 0;
    if (const auto found = commands_.find({section, id}); found != commands_.end())
        return found->second.isOn ? static_cast<int>(found->second.isOn(host_)) : -1;

    int state = -1;
    host_.registrations.AnyOf<ToggleHook>("toggleaction", [&](ToggleHook hook) {
        state = hook(id);
        return state != -1;
    });
    return state;
}

void Commands::SetToggle(int id, bool on, Section section)
{
    // A stored state would hide `isOn` from then on, because `ToggleState` looks at the stored
    // ones first.
    const auto found = commands_.find({section, id});
    if (found != commands_.end() && found->second.isOn)
        BreakRule("the state of command " + std::to_string(id) +
                  " cannot be set; run the command instead");
    else
        toggles_[{section, id}] = on;
}

void Commands::Define(Command command)
{
    const Key key{command.section, command.id};
    // Without this, a replacement that is no toggle would inherit the state of the command it
    // replaces.
    toggles_.erase(key);
    if (command.startsOn)
        toggles_[key] = *command.startsOn;
    commands_[key] = std::move(command);
}

// A guess: the real host asks the hooks of the main section before those of all sections.
bool Commands::RunHooks(int id, Section section, HWND__* window, int value) const
{
    const Registrations& hooks = host_.registrations;
    // This kind of hook is told no section, so an id from the MIDI editor would be mistaken for a
    // main one.
    if (section == Section::Main &&
        hooks.AnyOf<CommandHook>("hookcommand", [&](CommandHook hook) { return hook(id, 0); }))
        return true;

    reaper::ActionSection info{};
    info.id = static_cast<int>(section);
    info.name = SectionName(section);
    return hooks.AnyOf<SectionCommandHook>("hookcommand2", [&](SectionCommandHook hook) {
        return hook(&info, id, value, kNoHighValue, 0, window);
    });
}

} // namespace standin
