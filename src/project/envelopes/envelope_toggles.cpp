/*
 * Shows or hides the marked envelopes of tracks and takes, and brings the toggle actions in line
 * with what the project shows. RefreshEnvelopeVisibility drives it: it rebuilds the model
 * registry, applies the one-envelope rule, sets the two actions and then shows or hides the marked
 * envelopes to match. During a drag it just sets a flag, so it has to be called again afterwards.
 */
#include "project/envelopes/envelope_toggles.h"

#include "core/actions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/ranges.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_registry.h"
#include "project/envelopes/one_visible_envelope.h"

#include <algorithm>
#include <optional>
#include <string>

namespace orvik {
namespace {

bool g_RefreshPending = false;

template <typename Visit>
void ForEachTake(Visit&& visit)
{
    for (MediaTrack* track : Tracks()) {
        for (MediaItem* item : ItemsOf(track)) {
            for (MediaItem_Take* take : TakesOf(item)) {
                // A take slot of an item can be null, so visitors may rely on getting a real take.
                if (take)
                    visit(take);
            }
        }
    }
}

void ShowOrHideMarked(TrackEnvelope* envelope, bool show)
{
    if (!IsEnvelopeMarked(envelope))
        return;
    EnvelopeModel model{envelope};
    if (!show) {
        HideOrRemoveEnvelope(model, CommitMode::IfChanged);
        return;
    }
    model.SetVisible(true);
    model.Commit();
}

void RefreshToolbarButton(const char* id)
{
    // The host looks up an extension's named command with an underscore before its id.
    const std::string name = std::string{"_"} + id;
    reaper::RefreshToolbar2(reaper::kMainSection, reaper::NamedCommandLookup(name.c_str()));
}

} // namespace

// A track takes precedence: the take is looked at when the track is null.
void SetMarkedEnvelopesVisible(bool show, MediaTrack* track, MediaItem_Take* take)
{
    // Copied before the walk, because hiding may remove envelopes from the very list that is being
    // read. For the same reason each one is checked again before use.
    std::vector<TrackEnvelope*> envelopes =
        track ? ToVector(EnvelopesOf(track)) : ToVector(EnvelopesOf(take));
    for (TrackEnvelope* envelope : envelopes | std::views::reverse) {
        if (IsValid(envelope))
            ShowOrHideMarked(envelope, show);
    }
}

void ToggleMarkedEnvelopes(bool show, EnvelopeScope scope)
{
    if (scope != EnvelopeScope::Takes)
        for (MediaTrack* track : Tracks())
            SetMarkedEnvelopesVisible(show, track, nullptr);
    if (scope != EnvelopeScope::Tracks)
        ForEachTake([&](MediaItem_Take* take) { SetMarkedEnvelopesVisible(show, nullptr, take); });
}

void RefreshEnvelopeVisibility()
{
    // Set anew by each call, so the first refresh after the drag also clears it.
    g_RefreshPending = IsEnvelopeDragActive();
    if (g_RefreshPending)
        return;

    // This must precede the rule below, which registers the models of what is shown; clearing
    // later would drop them.
    ClearEnvelopeModels();
    bool anyTrackShown = false;
    for (MediaTrack* track : Tracks())
        anyTrackShown |= EnforceOneVisibleEnvelope(track, nullptr).value_or(false);
    bool anyTakeShown = false;
    bool anyTakeEnvelope = false;
    ForEachTake([&](MediaItem_Take* take) {
        const std::optional<bool> shown = EnforceOneVisibleEnvelope(nullptr, take);
        anyTakeShown |= shown.value_or(false);
        // An empty result means the take has no envelope, while false means that it has some but
        // shows none.
        anyTakeEnvelope |= shown.has_value();
    });

    // The states are set before the buttons are refreshed, so that the buttons are redrawn with
    // the new ones.
    SetActionToggleState(kTrackEnvelopesToggleId, ToToggleState(anyTrackShown));
    SetActionToggleState(kTakeEnvelopesToggleId, ToToggleState(anyTakeShown));
    RefreshToolbarButton(kTrackEnvelopesToggleId);
    RefreshToolbarButton(kTakeEnvelopesToggleId);

    // One shown envelope on one track is enough to show the marked envelopes of all tracks; with
    // none shown, they are all hidden.
    ToggleMarkedEnvelopes(anyTrackShown, EnvelopeScope::Tracks);
    // Nothing above adds an envelope to a take: when no take had one, there is no mark to act on,
    // and a second walk over every take would double the cost of the refresh.
    if (anyTakeEnvelope)
        ForEachTake(
            [&](MediaItem_Take* take) { SetMarkedEnvelopesVisible(anyTakeShown, nullptr, take); });
}

bool IsEnvelopeRefreshPending()
{
    return g_RefreshPending;
}

} // namespace orvik
