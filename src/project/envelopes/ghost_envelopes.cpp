/*
 * Collects each track's envelopes, asks a model of each whether it is a ghost and removes those
 * that are, with the undo block and the refresh hold around the whole walk.
 */
#include "project/envelopes/ghost_envelopes.h"

#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/ranges.h"
#include "project/envelopes/envelope_model.h"

namespace orvik {
namespace {

bool IsGhost(const EnvelopeModel& model)
{
    // ParseHeader goes first and ends the test when it fails, so an envelope whose header cannot
    // be read is kept.
    return model.ParseHeader() && model.IsVisible() && !model.IsActive() &&
           model.CountPoints() == 1 && !model.HasAutomationItems();
}

} // namespace

void Orvik_DeleteGhostEnv()
{
    {
        const UndoBlock undo{"DeleteGhostEnv"};
        const RefreshHold hold;
        for (MediaTrack* track : Tracks()) {
            // Each envelope once, though removing one renumbers those after it.
            for (TrackEnvelope* envelope : ToVector(EnvelopesOf(track))) {
                EnvelopeModel model{envelope};
                if (IsValid(envelope) && IsGhost(model))
                    model.RemoveFromTrack();
            }
        }
    }
    // The redraw waits until the inner scope has ended, and the refresh hold with it.
    reaper::UpdateArrange();
    reaper::UpdateTimeline();
}

} // namespace orvik
