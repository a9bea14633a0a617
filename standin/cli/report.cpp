/*
 * Builds the texts that a run produces: tab-separated rows for the list options, and a report of
 * the console, the message boxes and the project. The functions return strings and leave the
 * output to their caller.
 */
#include "cli/report.h"

#include "model/actions.h"
#include "model/host.h"
#include "model/script_functions.h"

#include <fmt/format.h>

namespace standin {
namespace {

// A project with 45 tracks shows 40 lines and then "and 5 more".
constexpr int kMostTracksListed = 40;

std::string Counted(std::size_t count, std::string_view noun)
{
    // The plural is made with a plain s, as in "1 item" and "0 items", so a noun with another
    // plural does not fit.
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

std::string TrackLine(const Track& track)
{
    // Two spaces for each level. The depth must not be negative, because the cast would turn it
    // into an enormous length.
    const std::string indent(2 * static_cast<std::size_t>(track.Depth()), ' ');
    return fmt::format(
        "{:4}  {}{}: {}, {}, {}\n", track.index + 1, indent,
        track.name.empty() ? "(no name)" : track.name, Counted(track.items.size(), "item"),
        Counted(track.PresentEnvelopes().size(), "envelope"), Counted(track.sends.size(), "send"));
}

std::string ProjectSummary(const Project& project)
{
    // The tempo shown is the one at time 0, whatever the tempo does later. The g format prints 120
    // without trailing zeros.
    std::string text = fmt::format(
        "Project: {}, {}, {}; {:g} bpm; {:.2f} s long\n", Counted(project.Tracks().size(), "track"),
        Counted(project.Items().size(), "item"), Counted(project.markers.size(), "marker"),
        project.tempo.BpmAt(0), project.Length());
    // TrackAt's result is dereferenced unchecked, which relies on the index staying below
    // TrackCount.
    for (int index = 0; index < std::min(project.TrackCount(), kMostTracksListed); ++index)
        text += TrackLine(*project.TrackAt(index));
    if (project.TrackCount() > kMostTracksListed)
        text += fmt::format("      and {} more\n", project.TrackCount() - kMostTracksListed);
    return text;
}

} // namespace

std::string ActionRows(Host& host)
{
    std::string rows;
    // The column order is the one that Usage promises, so both have to change together.
    for (const Action& action : RegisteredActions(host.registrations))
        rows += fmt::format("{}\t{}\t{}\n", action.name, SectionName(action.section),
                            action.description);
    return rows;
}

std::string ScriptFunctionRows(Host& host)
{
    std::string rows;
    // Usage describes these columns too.
    for (const ScriptFunction& function : RegisteredScriptFunctions(host.registrations))
        rows += fmt::format("{}\t{}\t{}\t{}\n", function.name, function.resultType,
                            function.argumentTypes, function.argumentNames);
    return rows;
}

std::string RunReport(Host& host)
{
    std::string text;
    // The section is left out when the console is empty. Otherwise one blank line follows it,
    // whether or not the text already ends in a newline.
    if (!host.console.empty())
        text += "Console:\n" + host.console + (host.console.ends_with('\n') ? "\n" : "\n\n");
    for (const ShownBox& box : host.boxes.Shown())
        text += fmt::format("Message box \"{}\":\n{}\n\n", box.title, box.text);
    return text + ProjectSummary(host.ActiveProject());
}

} // namespace standin
