/*
 * Reads and writes a project's grid, which is kept partly in the tab's settings and partly in its
 * fields. Callers give the project grid in whole notes and the setting holds quarter notes, so a
 * division of 0.25 is stored as 1. The MIDI editor's grid is stored as given, without that
 * conversion.
 */
#include "api/binding.h"
#include "model/grid.h"
#include "model/host.h"

namespace standin {
namespace {

constexpr int kSwingMode = 1;

/// A division is in whole notes.
int GetSetProjectGrid(ReaProject* project, bool set, double* division, int* mode, double* swing)
{
    ProjectTab* tab = Host::Current().Projects().ResolveTab(project);
    if (!tab)
        return 0;

    ConfigBlock& settings = tab->settings;
    // A division of zero or less is ignored and the stored one stays.
    if (set && division && *division > 0)
        settings.Set("projgriddiv", *division * kQuartersPerWholeNote);
    if (set && mode)
        tab->swingGrid = *mode == kSwingMode;
    if (set && swing)
        settings.Set("projgridswing", *swing);

    // Reading comes after writing, so the caller's variables end up with the values in force: a
    // division of 0 that was passed in comes back as the old division.
    SetOutput(division, settings.Get<double>("projgriddiv") / kQuartersPerWholeNote);
    SetOutput(mode, tab->swingGrid ? kSwingMode : 0);
    SetOutput(swing, settings.Get<double>("projgridswing"));
    return settings.Get("projshowgrid");
}

void SetProjectGrid(ReaProject* project, double division)
{
    // The address is that of this function's own copy, so the value written back does not reach
    // the caller.
    GetSetProjectGrid(project, true, &division, nullptr, nullptr);
}

void SetMIDIEditorGrid(ReaProject* project, double division)
{
    if (ProjectTab* tab = Host::Current().Projects().ResolveTab(project))
        tab->midiEditorGrid = division;
}

double SnapToGrid(ReaProject* project, double seconds)
{
    ProjectTab* tab = Host::Current().Projects().ResolveTab(project);
    return tab ? SnapTime(*tab, seconds) : 0.0;
}

const ApiBindings kBindings{
    STANDIN_API(GetSetProjectGrid),
    STANDIN_API(SetProjectGrid),
    STANDIN_API(SetMIDIEditorGrid),
    STANDIN_API(SnapToGrid),
};

} // namespace
} // namespace standin
