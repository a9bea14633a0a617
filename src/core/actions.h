#pragma once

#include "base/scope.h"
#include "platform/reaper/records.h"
#include "platform/reaper/registration.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The commands that the extension adds to the host's action list. Interface thread only.

namespace orvik {

enum class ToggleState { None = 0, Off = 1, On = 2 };

constexpr ToggleState ToToggleState(bool on)
{
    return on ? ToggleState::On : ToggleState::Off;
}

/// One command. The host reads its texts for as long as it is registered, so it never moves.
class action_entry : Pinned {
public:
    using Callback = std::function<void(action_entry&)>;

    action_entry(std::string description, std::string id, ToggleState initialToggle,
                 Callback callback, int section);

    /// Without the underscore that the host's named form has in front.
    const std::string& Id() const { return m_id; }

    /// 0 when the host has not taken the action.
    int CommandId() const { return m_command ? m_command->Result() : 0; }

    void Run() { m_callback(*this); }

    /// Returns whether the toggle is now on.
    bool Flip();

    /// Takes the action out of the host's list.
    void Unregister();

    ToggleState toggle;

    /// Free for the callback to count with.
    int cycleState = 0;

    /// What the controller or wheel sent with the last call.
    int val = 0;
    int valhw = 0;
    int relmode = 0;

private:
    void RegisterInMainSection();
    void RegisterInSection(int section);

    std::string m_description;
    std::string m_id;
    Callback m_callback;
    reaper::ActionRecord m_actionRecord;
    reaper::CustomActionRecord m_customRecord;
    std::optional<Registration> m_command;
    std::optional<Registration> m_listing;
};

/// The action stays registered until the extension unloads.
std::shared_ptr<action_entry> RegisterActionInSection(std::string description, std::string id,
                                                      ToggleState toggle,
                                                      action_entry::Callback callback, int section);
std::shared_ptr<action_entry> RegisterAction(std::string description, std::string id,
                                             ToggleState toggle, action_entry::Callback callback);

/// Runs the action when `command` is its command id, and tells whether it did.
bool RunActionIfCommand(std::string_view id, int command);

/// `None` for an id that no toggle has.
ToggleState GetActionToggleState(std::string_view id);
void SetActionToggleState(std::string_view id, ToggleState state);

/// The host's "hookcommand2": runs the command when it is one of ours.
bool OnHookCommand2(reaper::ActionSection* section, int command, int val, int valhw, int relmode,
                    HWND__* window);

/// The host's "toggleaction": 1 on, 0 off, -1 when the command is no toggle of ours.
int OnToggleAction(int command);

} // namespace orvik
