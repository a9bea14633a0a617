/*
 * Gives access to the host's preferences, project variables, extension state and mouse modifiers.
 * Preferences and project variables are handed out as raw addresses with a size, so a caller reads
 * and writes them in place and no function here sees the change. Extension state and mouse
 * modifiers go through getters and setters as text.
 */
#include "api/binding.h"
#include "model/host.h"

namespace standin {
namespace {

// An unknown variable arrives as an empty span, so the size is set to 0 and not left as the caller
// had it.
void* AddressOf(std::span<std::byte> variable, int* size)
{
    SetOutput(size, static_cast<int>(variable.size()));
    return variable.data();
}

/// A guess: the real host also answers for the active project's variables, after its preferences.
void* get_config_var(const char* name, int* size)
{
    Config& config = Host::Current().config;
    const std::span<std::byte> preference = config.preferences.Find(TextArgument(name));
    // A preference wins over a variable of the same name that `config.Find` would give.
    return AddressOf(preference.empty() ? config.Find(TextArgument(name)) : preference, size);
}

// The offset is taken from the active project, but `projectconfig_var_addr` applies it to
// whichever project it is given. The settings blocks of all projects must therefore lay out their
// variables alike.
int projectconfig_var_getoffs(const char* name, int* size)
{
    ConfigBlock& settings = Host::Current().Projects().Active().settings;
    const int offset = settings.OffsetOf(TextArgument(name));
    // The offset is not checked first, so `At` has to accept whatever `OffsetOf` returns for an
    // unknown name.
    SetOutput(size, static_cast<int>(settings.At(offset).size()));
    return offset;
}

void* projectconfig_var_addr(ReaProject* project, int offset)
{
    ProjectTab* tab = Host::Current().Projects().ResolveTab(project);
    return tab ? tab->settings.At(offset).data() : nullptr;
}

const char* GetExtState(const char* section, const char* key)
{
    const std::string* value =
        Host::Current().extensionState.Find(TextArgument(section), TextArgument(key));
    // A missing key and a stored empty text both read as ""; `HasExtState` tells them apart. The
    // pointer leads into the string that `Find` returned, so it holds only while that string is
    // left unchanged.
    return value ? value->c_str() : "";
}

bool HasExtState(const char* section, const char* key)
{
    return Host::Current().extensionState.Find(TextArgument(section), TextArgument(key)) != nullptr;
}

void SetExtState(const char* section, const char* key, const char* value, bool persist)
{
    // A null value is passed on as empty text, not as a deletion.
    Host::Current().extensionState.Set(TextArgument(section), TextArgument(key),
                                       TextArgument(value), persist);
}

void DeleteExtState(const char* section, const char* key, bool persist)
{
    Host::Current().extensionState.Delete(TextArgument(section), TextArgument(key), persist);
}

void GetMouseModifier(const char* context, int keys, char* action, int size)
{
    CopyToBuffer(Host::Current().mouseModifiers.Get(std::string{TextArgument(context)}, keys),
                 action, size);
}

void SetMouseModifier(const char* context, int keys, const char* action)
{
    // A null action is passed on as "-1", where `TextArgument` would have made it empty.
    Host::Current().mouseModifiers.Set(std::string{TextArgument(context)}, keys,
                                       action ? action : "-1");
}

int GetGlobalAutomationOverride()
{
    return Host::Current().automationOverride;
}

const ApiBindings kBindings{
    STANDIN_API(get_config_var),
    STANDIN_API(projectconfig_var_getoffs),
    STANDIN_API(projectconfig_var_addr),
    STANDIN_API(GetExtState),
    STANDIN_API(HasExtState),
    STANDIN_API(SetExtState),
    STANDIN_API(DeleteExtState),
    STANDIN_API(GetMouseModifier),
    STANDIN_API(SetMouseModifier),
    STANDIN_API(GetGlobalAutomationOverride),
};

} // namespace
} // namespace standin
