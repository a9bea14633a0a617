/*
 * Turns the command line into an Options value and holds the help text. ParseOptions walks the
 * arguments once from left to right: a flag sets its field, an option with a value also consumes
 * the next argument, and a bare argument becomes the file. The first thing that does not fit ends
 * the parsing with a Failure.
 */
#include "cli/options.h"

#include <charconv>

namespace standin {
namespace {

int ParseCount(const std::string& text)
{
    // std::from_chars leaves the number alone when it fails, so -1 remains for "abc", for an empty
    // text and for a number too large for an int.
    int count = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // One test covers failed parses and negative counts, the other covers trailing text: "12x"
    // yields 12 but stops at the x and is refused.
    if (count < 0 || end != text.data() + text.size())
        throw Failure{"--ticks needs a count, not \"" + text + "\""};
    return count;
}

} // namespace

Options ParseOptions(std::span<const std::string> arguments)
{
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Moves the loop's own index forward, so the loop does not see the value as an argument
        // again. The value is taken whatever it looks like: "--save --help" saves to a file named
        // "--help".
        const auto value = [&] {
            if (++index == arguments.size())
                throw Failure{argument + " needs a value"};
            return arguments[index];
        };

        // Actions pile up in the order given, while for the other options with a value the last
        // one wins. Known options have to be tested before the check for a leading dash, which
        // refuses whatever is left, and a second file is refused as well.
        if (argument == "--action")
            options.actions.push_back(value());
        else if (argument == "--ticks")
            options.ticks = ParseCount(value());
        else if (argument == "--save")
            options.save = value();
        else if (argument == "--screenshot")
            options.screenshot = value();
        else if (argument == "--list-actions")
            options.listActions = true;
        else if (argument == "--list-script-functions")
            options.listScriptFunctions = true;
        else if (argument == "--window")
            options.window = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument.starts_with('-') || !options.file.empty())
            throw Failure{"unexpected argument \"" + argument + "\"; see --help"};
        else
            options.file = argument;
    }
    return options;
}

std::string_view Usage()
{
    // This list is written by hand, so a change to the options in ParseOptions has to be repeated
    // here. The view refers to a literal and stays valid for the whole run.
    return R"(Usage: scripts/run [FILE] [OPTION...]

Loads the extension into the stand-in host, opens FILE and prints the console, the message boxes and
a summary of the project. FILE is a .rpp project or anything that the extension imports; without it,
an example is opened.

  --action ID              Run an action of the extension, or a host command by its number.
                           Repeatable; they run in order, each followed by a few timer ticks.
  --ticks N                Run N more timer ticks after the actions.
  --save OUT.rpp           Write the project.
  --screenshot OUT.png     Write a picture of the main window.
  --list-actions           Print the extension's actions: id, section, description.
  --list-script-functions  Print its script functions: name, result, argument types and names.
  --window                 Show the host, and keep it running until its window is closed.
  --help                   Print this.

With a list option the rows, separated by tabs, are all that goes to standard output.

Exit status: 0; 1 when a file was refused or could not be read or written, or the options are wrong;
2 when the extension broke a rule of the host.
)";
}

} // namespace standin
