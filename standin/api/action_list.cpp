/*
 * Answers the host's command functions from the model: running and querying go to its command
 * table, names to its registrations. Toolbar refreshes are only recorded.
 */
#include "api/binding.h"
#include "model/host.h"
#include "model/project/tokens.h"

namespace standin {
namespace {

void Main_OnCommand(int command, int /*flag*/)
{
    Host::Current().commands.Run(command);
}

int GetToggleCommandStateEx(int section, int command)
{
    return Host::Current().commands.ToggleState(command, static_cast<Section>(section));
}

int GetToggleCommandState(int command)
{
    return Host::Current().commands.ToggleState(command);
}

/// Takes a name with an underscore in front, or a number.
int NamedCommandLookup(const char* name)
{
    const std::string_view text = TextArgument(name);
    // The underscore is not part of the registered name: "_MY_ACTION" is looked up as "MY_ACTION",
    // while "40345" is read as the number itself.
    if (text.starts_with('_'))
        return Host::Current().registrations.CommandId(text.substr(1));
    return ToInteger(ParseNumber(text));
}

const char* ReverseNamedCommandLookup(int command)
{
    return Host::Current().registrations.CommandName(command);
}

void RefreshToolbar(int command)
{
    // Each call adds an entry, repeated commands included, so the list keeps both the number and
    // the order of the refreshes.
    Host::Current().toolbarRefreshes.push_back(command);
}

void RefreshToolbar2(int /*section*/, int command)
{
    RefreshToolbar(command);
}

const ApiBindings kBindings{
    STANDIN_API(Main_OnCommand),
    STANDIN_API(GetToggleCommandStateEx),
    STANDIN_API(GetToggleCommandState),
    STANDIN_API(NamedCommandLookup),
    STANDIN_API(ReverseNamedCommandLookup),
    STANDIN_API(RefreshToolbar),
    STANDIN_API(RefreshToolbar2),
};

} // namespace
} // namespace standin
