/*
 * Carries configuration variables and the zoom between a tab and the header lines of its project.
 * Both directions walk the kSettings table, and a line that the header lacks is stood in for by
 * its default.
 */
#include "model/setting_lines.h"

#include "model/project/tokens.h"

namespace standin {
namespace {

struct SettingToken {
    /// As a new project has it.
    std::string_view line;
    // Counts from the keyword, which is token 0: in "MAXPROJLEN 0 600", index 2 is 600.
    std::size_t index;
    std::string_view variable;
};

constexpr std::string_view kGridLine = "GRID 3199 8 1 8 1 0 0 0";
constexpr std::string_view kLengthLine = "MAXPROJLEN 0 600";
constexpr std::string_view kZoomLine = "ZOOM 100 0 0";
constexpr std::string_view kVerticalZoomLine = "VZOOMEX 6";

/// The 4-byte variables among these are integers.
constexpr SettingToken kSettings[] = {
    {kGridLine, 1, "projshowgrid"},    {kGridLine, 2, "projgridmin"},
    {kGridLine, 3, "projgriddiv"},     {kGridLine, 4, "projgridsnapmin"},
    {kGridLine, 5, "projgriddivsnap"}, {kLengthLine, 1, "projmaxlenuse"},
    {kLengthLine, 2, "projmaxlen"},    {"LOCK 1", 1, "projsellock"},
    {"TAKELANE 1", 1, "projtakelane"}, {"SAMPLERATE 44100 0 0", 1, "projsrate"},
    {kVerticalZoomLine, 1, "vzoom2"},
};

std::string_view LineOr(const Lines& lines, std::string_view defaultLine)
{
    // The default line's keyword is what the header is searched for.
    const Chunk* found = FindLine(lines, Tokens{defaultLine}.Text(0));
    return found ? std::string_view{found->line} : defaultLine;
}

double ReadToken(const Lines& lines, std::string_view defaultLine, std::size_t index)
{
    return Tokens{LineOr(lines, defaultLine)}.Number(index);
}

void WriteToken(Lines& lines, std::string_view defaultLine, std::size_t index, double value)
{
    // Starts from the line as it now stands, so several changes to one line add up.
    SetLine(lines, WithToken(LineOr(lines, defaultLine), index, NumberText(value)));
}

} // namespace

void ReadSettingLines(ProjectTab& tab)
{
    const Lines& lines = tab.project.header;
    tab.settings = DefaultProjectSettings();
    for (const auto& [line, index, variable] : kSettings) {
        const double value = ReadToken(lines, line, index);
        // The variable did not take a double, so it is tried as an integer.
        if (!tab.settings.Set(variable, value))
            tab.settings.Set(variable, ToInteger(value));
    }
    // The same number as vzoom2, but as a float, which the table cannot express.
    tab.settings.Set("vzoom3", static_cast<float>(ReadToken(lines, kVerticalZoomLine, 1)));

    tab.view = {};
    // A zoom of zero or less leaves the default from the line above.
    if (const double zoom = ReadToken(lines, kZoomLine, 1); zoom > 0)
        tab.view.pixelsPerSecond = zoom;
}

void WriteSettingLines(ProjectTab& tab)
{
    Lines& lines = tab.project.header;
    for (const auto& [line, index, variable] : kSettings) {
        // The size tells the type, as the table does not.
        const bool isDouble = tab.settings.Find(variable).size() == sizeof(double);
        const double value =
            isDouble ? tab.settings.Get<double>(variable) : tab.settings.Get(variable);
        const double written = ReadToken(lines, line, index);
        // Compared as the variable would hold it, so a fraction in the text that an integer
        // variable cannot keep does not count as a change.
        if (value != (isDouble ? written : ToInteger(written)))
            WriteToken(lines, line, index, value);
    }
    if (tab.view.pixelsPerSecond != ReadToken(lines, kZoomLine, 1))
        WriteToken(lines, kZoomLine, 1, tab.view.pixelsPerSecond);
}

} // namespace standin
