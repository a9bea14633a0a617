#include "api/function_lookup.h"
#include "cli/options.h"
#include "cli/report.h"
#include "gui/extension.h"
#include "gui/host_windows.h"
#include "gui/input.h"
#include "gui/message_loop.h"
#include "gui/outside_paths.h"
#include "gui/screenshot.h"
#include "gui/wide.h"
#include "model/files.h"
#include "model/host.h"
#include "model/project/tokens.h"
#include "model/project_files.h"
#include "model/rules.h"

#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <io.h>

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr int kFailedStatus = 1;
constexpr int kBrokenRuleStatus = 2;

constexpr const char* kExample = "examples/first_set.als";

void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

/// The scripts say where things are. Without them, the program is taken to be in its build folder.
fs::path Locate(const char* variable, const fs::path& besideProgram)
{
    // The variable wins when it is set. Otherwise a program in C:/work/out/bin with "../.." leads
    // to C:/work.
    if (fs::path path = PathFromEnvironment(variable); !path.empty())
        return path;
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return (fs::path{program}.parent_path() / besideProgram).lexically_normal();
}

void Open(Host& host, const std::string& given)
{
    // Error messages use the name as the user gave it, not the resolved path.
    const std::string name = given.empty() ? kExample : given;
    const fs::path file =
        given.empty() ? Locate("ORVIK_SOURCE_DIR", "../..") / kExample : PathFromOutside(given);
    // A folder or a file that cannot be opened counts as unreadable, and OpenProject is then not
    // called.
    const bool isReadable = std::ifstream{file} && fs::is_regular_file(file);
    switch (isReadable ? OpenProject(host, file) : OpenResult::Unreadable) {
    case OpenResult::Opened: return;
    case OpenResult::Unreadable: throw Failure{"cannot read " + name};
    case OpenResult::NotAProject:
        throw Failure{name + " is neither a project nor a file that the extension imports"};
    case OpenResult::Refused: throw Failure{"the extension refused to import " + name};
    }
}

void RunAction(Host& host, const std::string& id)
{
    // Digits alone are a command number, so "40696" runs command 40696; anything else is looked up
    // by name. The test for empty is needed because an empty text has no non-digit either.
    if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos)
        host.commands.Run(ToInteger(ParseNumber(id)));
    else if (!host.commands.RunNamed(id))
        throw Failure{"there is no action " + id + "; see --list-actions"};
}

void RunUntilClosed(Host& host, const HostWindows& windows)
{
    // A timer of Windows' own also fires while a box or a menu is open, as the real host's does.
    const auto period = static_cast<UINT>(Host::kTickSeconds * 1000);
    const UINT_PTR timer =
        SetTimer(nullptr, 0, period, [](HWND, UINT, UINT_PTR, DWORD) { Host::Current().Tick(); });
    // The close request is checked before GetMessageW, which waits. That call gives 0 on WM_QUIT
    // and -1 on an error, and both end the loop.
    for (MSG message{};
         !windows.frame.closeRequested && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DeliverMessage(message);
        host.GetDisplay().CatchUp();
    }
    KillTimer(nullptr, timer);
}

void Perform(const Options& options, Host& host, const HostWindows& windows)
{
    // Ticks run between the steps, so that work done on a tick can finish before the next step
    // builds on it.
    RunTicks(Host::kSettlingTicks);
    Open(host, options.file);
    RunTicks(Host::kSettlingTicks);
    for (const std::string& id : options.actions) {
        RunAction(host, id);
        RunTicks(Host::kSettlingTicks);
    }
    RunTicks(options.ticks);
    if (options.window)
        RunUntilClosed(host, windows);

    // Written after the window has closed, so the saved project includes what was changed by hand.
    if (!options.save.empty() && !SaveProject(host, PathFromOutside(options.save)))
        throw Failure{"cannot write " + options.save};
    if (!options.screenshot.empty() &&
        !Screenshot{windows.MainWindow()}.SavePng(PathFromOutside(options.screenshot)))
        throw Failure{"cannot write " + options.screenshot};
    if (options.listActions)
        Print(stdout, ActionRows(host));
    if (options.listScriptFunctions)
        Print(stdout, ScriptFunctionRows(host));
}

void RunHost(const Options& options)
{
    // Comes before any window is made, because Windows does not let a thread that has windows move
    // to another desktop.
    if (!options.window)
        EnterPrivateDesktop();
    // The order of these four sets the teardown: the extension goes first, then the windows and
    // the host, and the resource folder last.
    const TemporaryFolder resources;
    Host host{resources.Path()};
    HostWindows windows{host};
    Extension extension{Locate("ORVIK_DLL", "reaper_orvik.dll"),
                        options.window ? Prompts::AskUser : Prompts::Scripted};

    // A requested list has stdout to itself, so that it can be read by a program; the report then
    // goes to stderr.
    std::FILE* report = options.listActions || options.listScriptFunctions ? stderr : stdout;
    try {
        if (extension.Load(MakePluginRecord(host)) == 0)
            throw Failure{"the extension refused to load"};
        Perform(options, host, windows);
    } catch (const Failure&) {
        Print(report, RunReport(host));
        throw;
    }
    Print(report, RunReport(host));
}

int Main(std::span<const std::string> arguments)
{
    int status = 0;
    try {
        const Options options = ParseOptions(arguments);
        if (options.help)
            Print(stdout, Usage());
        else
            RunHost(options);
    } catch (const std::exception& failure) {
        Print(stderr, std::string{"Error: "} + failure.what() + "\n");
        status = kFailedStatus;
    }
    // Runs after a failure as well, and its status replaces that of the failure.
    for (const std::string& rule : TakeBrokenRules()) {
        Print(stderr, "Broken rule: " + rule + "\n");
        status = kBrokenRuleStatus;
    }
    return status;
}

} // namespace
} // namespace standin

int wmain(int count, wchar_t** wideArguments)
{
    // The output is read by Unix tools: UTF-8, and no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's own name.
    for (int index = 1; index < count; ++index)
        arguments.push_back(standin::ToUtf8(wideArguments[index]));
    return standin::Main(arguments);
}
