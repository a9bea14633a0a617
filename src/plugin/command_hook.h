#pragma once

namespace orvik {

/// Raised by the commands that change the item selection, for the main timer to pick up.
inline bool g_SelectionChangedPending = false;

/// While one lives, the host's commands pass the hook untouched: for host toggles that we set
/// ourselves, which must not set off what the same toggle by the user does.
class CommandHookBypass {
public:
    CommandHookBypass();
    ~CommandHookBypass();
    CommandHookBypass(const CommandHookBypass&) = delete;
    CommandHookBypass& operator=(const CommandHookBypass&) = delete;

private:
    bool m_wasBusy;
};

/// The host's "hookcommand": sees each command of the main section before it runs. True means
/// that it has been dealt with and must not run.
bool OnHookCommand(int command, int flag);

} // namespace orvik
