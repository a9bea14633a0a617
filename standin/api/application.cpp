/*
 * Provides the host's general functions: registration, function lookup, console, message boxes,
 * clock and translation. Each forwards to the part of the current Host that holds the state, and
 * what would be shown to a user, such as console text and script errors, is kept there. The table
 * at the end ties each function to the name and the threads it may be called from.
 */
#include "api/binding.h"
#include "api/function_lookup.h"
#include "model/host.h"

namespace standin {
namespace {

int plugin_register(const char* key, void* value)
{
    return Host::Current().registrations.Register(TextArgument(key), value);
}

void* plugin_getapi(const char* name)
{
    return LookUpFunction(name);
}

const char* GetAppVersion()
{
    return Host::Current().version.c_str();
}

HWND__* GetMainHwnd()
{
    return Host::Current().GetDisplay().MainWindow();
}

bool AddExtensionsMainMenu()
{
    Host::Current().GetDisplay().AddExtensionsMenu();
    return true;
}

/// An empty text clears the console.
void ShowConsoleMsg(const char* text)
{
    Host& host = Host::Current();
    // Other text is appended exactly as given, without a line break. The display is told in both
    // cases, so clearing shows as well.
    if (TextArgument(text).empty())
        host.console.clear();
    else
        host.console += text;
    host.GetDisplay().ConsoleChanged();
}

int ShowMessageBox(const char* text, const char* title, int type)
{
    MessageBoxes& boxes = Host::Current().boxes;
    // The model takes the title first and the text second, the reverse of the host's function.
    return static_cast<int>(
        boxes.Show(std::string{TextArgument(title)}, std::string{TextArgument(text)}, type));
}

void ReaScriptError(const char* text)
{
    Host::Current().scriptErrors.emplace_back(TextArgument(text));
}

double time_precise()
{
    return Host::Current().clock.Now();
}

const char* Localize(const char* text, const char* context, int /*flags*/)
{
    // Both the text and its context must be UTF-8. A null one is checked as an empty text, and
    // both then go on to the translation unchanged.
    for (const char* argument : {text, context})
        RequireUtf8(argument ? argument : "");
    return Host::Current().localization.Translate(text, context);
}

// These two translate resources by their ids, of which the stand-in's language pack has none.
void LocalizeMenu(const char* /*prefix*/, void* /*menu*/, const char* /*name*/) {}

void* PrepareDialog(const char*, void*, const char*, void*, std::intptr_t, void**, int)
{
    return nullptr;
}

// The last three are bound by hand, because their registered names begin with two underscores and
// differ from the functions' own names here.
const ApiBindings kBindings{
    STANDIN_API(plugin_register),
    STANDIN_API(plugin_getapi),
    STANDIN_API(GetAppVersion),
    STANDIN_API(GetMainHwnd),
    STANDIN_API(AddExtensionsMainMenu),
    STANDIN_API(ShowConsoleMsg),
    STANDIN_API(ShowMessageBox),
    STANDIN_API(ReaScriptError),
    STANDIN_API_ANY_THREAD(time_precise),
    Bind<"__localizeFunc", CallingThread::Any, decltype(reaper::localizeFunc), &Localize>(),
    Bind<"__localizeMenu", CallingThread::Interface, decltype(reaper::localizeMenu),
         &LocalizeMenu>(),
    Bind<"__localizePrepareDialog", CallingThread::Interface,
         decltype(reaper::localizePrepareDialog), &PrepareDialog>(),
};

} // namespace
} // namespace standin
