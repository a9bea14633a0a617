/*
 * Gathers what an import has to tell the user and puts it into the log, the console or a file.
 * Missing plug-ins and unsupported devices form the console report, while routing, clip, groove
 * and tempo warnings go into the log. The offer to save writes the log as it stands, so the
 * warnings have to be logged before it.
 */
#include "live_import/import_report.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/console.h"
#include "live_import/xml_readers.h"

namespace orvik::live {
namespace {

using GrooveNames = std::unordered_map<std::string_view, std::string>;

// The keys are views of the set's own text, so the map must not outlive the set. Grooves are
// looked for both directly in the pool and in its "Grooves" list; when an id occurs twice, the
// first name stays.
GrooveNames ReadGrooveNames(const LiveSet& set)
{
    // A name is repeated for every clip that uses the groove.
    constexpr std::size_t kLongestName = 255;

    GrooveNames names;
    const pugi::xml_node pool = set.Contents().child("GroovePool");
    for (const pugi::xml_node list : {pool, pool.child("Grooves")}) {
        for (const pugi::xml_node groove : list.children("Groove")) {
            const std::string name = ReadName(groove.child("Name"));
            if (const std::string_view id = GetAttributeString(groove, "Id"); !id.empty())
                names.try_emplace(id, TruncateText(name, kLongestName));
        }
    }
    return names;
}

void LogLines(ImportState& state, std::string_view heading, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    // The heading is appended unformatted and the lines are passed as arguments, so braces in a
    // clip's name are printed and not read as fields.
    state.log += heading;
    for (const std::string& line : lines)
        state.Log("\n{}", line);
}

void LogGrooveWarnings(ImportState& state)
{
    if (state.grooveWarnings.empty())
        return;
    state.Log("\n\nWARN: Clips with grooves found. Commit grooves in Live before re-import:");
    GrooveNames names = ReadGrooveNames(state.set);
    for (const GrooveWarning& warning : state.grooveWarnings) {
        // The track number is shown counted from 1, and the bar loses its fraction: 5.75 is shown
        // as 5. An id without a groove in the pool gets an empty name, which the lookup adds to
        // the map.
        state.Log("\n  Track: {} \"{}\" Bar {} (1/4:{:f}) Clip \"{}\" Groove: \"{}\" (ID:{})",
                  warning.hostIndex + 1, warning.trackName, TruncToInt(warning.bar),
                  warning.startBeat, warning.clipName, names[warning.grooveId], warning.grooveId);
    }
}

void LogStrayingRamps(ImportState& state)
{
    for (const StrayingRamp& ramp : state.tempo.strayingRamps) {
        state.Log("\n\nWARN: Tempo ramp from quarter note {:f} to {:f} is too long for the tempo "
                  "markers to follow: its beats play up to {:.1f} ms from where Live plays them",
                  ramp.fromBeat, ramp.toBeat, ramp.driftSeconds * 1000.0);
    }
}

// Empty when both lists are, which the caller takes to mean that there is nothing to print.
std::string ReportText(const ImportState& state)
{
    std::string text;
    if (!state.missingExternalPlugins.empty()) {
        text += fmt::format("The following external effects were in the project file and are not "
                            "available. Things may not sound as desired.\n  \n{}\n  \n",
                            state.missingExternalPlugins);
    }
    if (!state.unsupportedDevices.empty()) {
        text += fmt::format("Ableton plugins that are present in the source project but are not "
                            "yet supported.\n  \n{}\n",
                            state.unsupportedDevices);
    }
    return text;
}

// Covers the same four lists that LogWarnings writes out; a new kind of warning belongs in both.
bool HasWarnings(const ImportState& state)
{
    return !state.routingErrors.empty() || !state.clipWarnings.empty() ||
           !state.grooveWarnings.empty() || !state.tempo.strayingRamps.empty();
}

} // namespace

// Whole lines are compared, so "Echo" is still added to a list that holds "Echo Pro", but not to
// one that holds "Echo". The line must contain no newline, since the list is compared piece by
// piece between newlines.
void AppendUniqueLine(std::string& list, std::string_view line)
{
    if (line.empty())
        return;
    for (std::string_view rest = list; !rest.empty();) {
        if (TakeField(rest, '\n') == line)
            return;
    }
    if (!list.empty())
        list += '\n';
    list += line;
}

void LogWarnings(ImportState& state)
{
    LogLines(state,
             "\n\n\nWARNINGS:\n--------------------------------------------------------------\n",
             state.routingErrors);
    LogLines(
        state,
        "\n\nWARN: Clips with start offsets/loops not supported. Consolidate before re-import:\n",
        state.clipWarnings);
    LogGrooveWarnings(state);
    LogStrayingRamps(state);
}

void PrintImportReport(ImportState& state)
{
    const std::string text = ReportText(state);
    if (text.empty())
        return;
    PrintToConsole(text);
    // Cleared once printed, so that a second call for the same import prints nothing.
    state.missingExternalPlugins.clear();
    state.unsupportedDevices.clear();
    // Comes after the printing, so the console already holds the report when it is presented. The
    // step may be unset.
    if (state.windowSteps.presentConsoleAsWarning)
        state.windowSteps.presentConsoleAsWarning();
}

void OfferToSaveLog(const ImportState& state)
{
    constexpr int kOkCancel = 1;
    constexpr int kOk = 1;
    const char* question = HasWarnings(state) ? "Warnings during import. Save log to project dir?"
                                              : "Save log to project dir?";
    if (reaper::ShowMessageBox(question, "Save Log?", kOkCancel) != kOk)
        return;

    const std::string path = state.setPath + "Import Log .txt";
    // A failed write is told on the console with the path, and the log stays in the state.
    const bool isSaved = WriteWholeFile(path, state.log);
    PrintToConsole((isSaved ? "\n\nLog SAVED: " : "\n\nERROR: Could not save log to: ") + path);
}

} // namespace orvik::live
