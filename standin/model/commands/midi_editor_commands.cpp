/*
 * Registers zoom and grid commands for the MIDI editor section. Each effect finds a configuration
 * line through the active editor's take, rewrites one number in its text and reports the project
 * as changed. Zoom and the relative grid commands multiply the present number, while the named
 * grids overwrite it.
 */
#include "model/host.h"
#include "model/midi_editors.h"
#include "model/project/handles.h"
#include "model/project/midi.h"
#include "model/project/take.h"
#include "model/project/tokens.h"

#include <cmath>

// The MIDI editor's commands that change its view. The editor keeps its view in its take's lines,
// so each edits them there.

namespace standin {
namespace {

constexpr int kZoomIn = 40111;
constexpr int kZoomOut = 40112;
constexpr int kCoarserGrid = 40210;
constexpr int kFinerGrid = 40212;
// The ids from here to the coarsest are consecutive, each grid twice as long as the one before;
// `SetNamedGrid` relies on that.
constexpr int kFinestNamedGrid = 41008;
constexpr int kCoarsestNamedGrid = 41015;

constexpr std::size_t kZoomToken = 2;
constexpr std::size_t kGridToken = 12;

/// The active editor's line with that keyword, or null.
Chunk* EditorLine(Host& host, std::string_view keyword)
{
    // Each link may be missing: no active editor, a take that is gone, or one without MIDI. The
    // result is then null, and the command changes nothing and reports no change.
    const MidiEditors::Editor* editor =
        host.Get<MidiEditors>().Find(host.Get<MidiEditors>().active);
    Take* take = editor ? Find(editor->take) : nullptr;
    MidiSequence* midi = take ? take->Midi() : nullptr;
    return midi ? FindLine(midi->trailer, keyword) : nullptr;
}

// The result is not limited, so repeated commands go on doubling or halving it.
void ScaleToken(Host& host, std::string_view keyword, std::size_t token, double factor)
{
    if (Chunk* line = EditorLine(host, keyword)) {
        const double value = Tokens{line->line}.Number(token) * factor;
        line->line = WithToken(line->line, token, NumberText(value));
        host.ActiveProject().Changed();
    }
}

/// Named grids from 1/128 of a whole note to a whole one, kept in quarter notes.
void SetNamedGrid(Host& host, int command)
{
    // Each id below the coarsest halves the four quarters of a whole note: 41013 gives 4 / 4 = 1
    // quarter, and 41008 gives 4 / 128 = 0.03125.
    const double quarters = 4.0 * std::exp2(command - kCoarsestNamedGrid);
    if (Chunk* line = EditorLine(host, "CFGEDIT")) {
        line->line = WithToken(line->line, kGridToken, NumberText(quarters));
        host.ActiveProject().Changed();
    }
}

Command NamedGrid(int command)
{
    // The id is captured by value, since the effect runs long after this function has returned.
    return {.id = command, .section = Section::MidiEditor, .effect = [command](Host& host) {
                SetNamedGrid(host, command);
            }};
}

const CommandTable kCommands{
    {.id = kZoomIn,
     .section = Section::MidiEditor,
     .effect = [](Host& host) { ScaleToken(host, "CFGEDITVIEW", kZoomToken, 2.0); }},
    {.id = kZoomOut,
     .section = Section::MidiEditor,
     .effect = [](Host& host) { ScaleToken(host, "CFGEDITVIEW", kZoomToken, 0.5); }},
    {.id = kCoarserGrid,
     .section = Section::MidiEditor,
     .effect = [](Host& host) { ScaleToken(host, "CFGEDIT", kGridToken, 2.0); }},
    {.id = kFinerGrid,
     .section = Section::MidiEditor,
     .effect = [](Host& host) { ScaleToken(host, "CFGEDIT", kGridToken, 0.5); }},
    NamedGrid(kFinestNamedGrid),
    NamedGrid(kFinestNamedGrid + 1),
    NamedGrid(kFinestNamedGrid + 2),
    NamedGrid(kFinestNamedGrid + 3),
    NamedGrid(kFinestNamedGrid + 4),
    NamedGrid(kFinestNamedGrid + 5),
    NamedGrid(kFinestNamedGrid + 6),
    NamedGrid(kCoarsestNamedGrid),
};

} // namespace
} // namespace standin
