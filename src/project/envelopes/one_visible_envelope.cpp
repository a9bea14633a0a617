/*
 * Keeps at most one envelope lying over the media of a track or take, and keeps the marks that
 * record which envelopes were shown. EnforceOneVisibleEnvelope walks an owner's envelopes from
 * last to first, updates marks, registers models and activates ghosts that gained a second point,
 * then hands those over the media to ShowOnlyEnvelope. That one marks the envelope to keep and
 * sends the others through HideOrRemoveEnvelope. Whether a hidden envelope loses its mark depends
 * on its toggle action's state, so marks and toggles have to be read together.
 */
#include "project/envelopes/one_visible_envelope.h"

#include "core/actions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/routing.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_owner.h"
#include "project/envelopes/envelope_registry.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace orvik {
namespace {

constexpr const char* kMarkKey = "P_EXT:mZ";
constexpr int kPointsOfALiveGhost = 2;

bool IsToggleOn(const char* id)
{
    return GetActionToggleState(id) == ToggleState::On;
}

std::optional<std::string> ReadMark(TrackEnvelope* envelope)
{
    // The host writes without a bound, and our own mark is one letter.
    std::array<char, 8192> value;
    value[0] = '\0';
    if (!IsValid(envelope) ||
        !reaper::GetSetEnvelopeInfo_String(envelope, kMarkKey, value.data(), false))
        return std::nullopt;
    return std::string{value.data()};
}

/// A send's volume envelope takes over from the send's own volume, which goes to 0 dB.
void ResetSendVolume(const EnvelopeModel& model)
{
    std::array<char, 2048> name{};
    if (!reaper::GetEnvelopeName(model.GetEnvelope(), name.data(), static_cast<int>(name.size())) ||
        std::string_view{name.data()} != "Send Volume")
        return;
    MediaTrack* track = model.GetTrack();
    const std::optional<int> index = model.GetSendIndex();
    // The model's index counts hardware outputs before sends. With two hardware outputs, index 3
    // is send 1, while index 1 gives -1 and belongs to an output, which is left alone.
    const int send =
        index ? *index - reaper::GetTrackNumSends(track, reaper::kHardwareOutputCategory) : -1;
    if (send >= 0)
        reaper::SetTrackSendInfo_Value(track, reaper::kSendCategory, send, "D_VOL", 1.0);
}

/// The user drew a second point on a ghost, which makes it a real envelope.
bool BringGhostToLife(EnvelopeModel& model)
{
    // The header has to be parsed before IsActive is asked; if that fails, the envelope is left
    // untouched.
    if (model.CountPoints() != kPointsOfALiveGhost || !model.ParseHeader() || model.IsActive())
        return false;
    model.SetFaderScaling(true);
    model.SetActive(true);
    // The send's own volume is changed only once the activation has been committed. Otherwise the
    // send would lose its level with no active envelope to replace it.
    if (model.Commit())
        ResetSendVolume(model);
    return true;
}

std::vector<TrackEnvelope*> EnvelopesFromLast(MediaTrack* track, MediaItem_Take* take)
{
    std::vector<TrackEnvelope*> envelopes =
        track ? ToVector(EnvelopesOf(track)) : ToVector(EnvelopesOf(take));
    // EnforceOneVisibleEnvelope counts on this order: the front of its filtered list is the
    // highest index, and the back of the full list is the lowest.
    std::ranges::reverse(envelopes);
    return envelopes;
}

} // namespace

bool IsEnvelopeMarked(TrackEnvelope* envelope)
{
    return ReadMark(envelope).has_value();
}

void SetEnvelopeMark(TrackEnvelope* envelope, bool marked)
{
    // Written only when it changes: every write would be one more for the host to save.
    const std::optional<std::string> mark = ReadMark(envelope);
    // A missing mark also differs from "V", so marking writes in that case as well, while
    // unmarking writes only where a mark exists.
    if (IsValid(envelope) && (marked ? mark != "V" : mark.has_value()))
        SetText(envelope, kMarkKey, marked ? "V" : "");
}

bool IsEnvelopeToggleOn(TrackEnvelope* envelope)
{
    return IsToggleOn(IsTakeEnvelope(envelope) ? kTakeEnvelopesToggleId : kTrackEnvelopesToggleId);
}

bool IsDisposableEnvelope(const EnvelopeModel& model)
{
    // Visibility does not matter here and an envelope without points also qualifies, so this is
    // wider than the ghost test used for deletion. An unreadable header makes the envelope one to
    // keep.
    return model.ParseHeader() && !model.IsActive() && model.CountPoints() < 2 &&
           !model.HasAutomationItems();
}

bool HideOrRemoveEnvelope(EnvelopeModel& model, CommitMode stays)
{
    // A disposable envelope that stays, as one of a take does, is hidden whatever the lock says.
    const bool disposable = IsDisposableEnvelope(model);
    if (disposable && model.RemoveFromTrack())
        return true;
    model.SetVisible(false);
    // An envelope that was hidden already has no edits and costs no commit.
    if (model.HasEdits())
        model.Commit(disposable ? CommitMode::Force : stays);
    return false;
}

void ShowOnlyEnvelope(TrackEnvelope* keep, const std::vector<TrackEnvelope*>& others)
{
    SetEnvelopeMark(keep, true);
    for (TrackEnvelope* envelope : others) {
        if (envelope == keep || !IsValid(envelope))
            continue;
        EnvelopeModel model{envelope};
        // Asked before the next call, which may remove the envelope or change the model.
        const bool disposable = IsDisposableEnvelope(model);
        // The order of the tests matters: a removed envelope ends the condition at once, so its
        // handle is not used again. A disposable envelope that could only be hidden keeps its
        // mark.
        if (!HideOrRemoveEnvelope(model, CommitMode::Force) && !disposable &&
            IsEnvelopeToggleOn(envelope))
            SetEnvelopeMark(envelope, false);
    }
}

std::optional<bool> EnforceOneVisibleEnvelope(MediaTrack* track, MediaItem_Take* take)
{
    const std::vector<TrackEnvelope*> envelopes = EnvelopesFromLast(track, take);
    if (envelopes.empty())
        return std::nullopt;

    bool anyShown = false;
    std::vector<TrackEnvelope*> overMedia;
    for (TrackEnvelope* envelope : envelopes) {
        const bool shown = IsEnvelopeLaneShown(envelope);
        if (!shown) {
            // Hidden while its toggle is on means hidden by other means, so the toggle should not
            // bring it back. While the toggle is off, the mark has to survive for the next switch.
            if (IsEnvelopeToggleOn(envelope))
                SetEnvelopeMark(envelope, false);
            continue;
        }
        SetEnvelopeMark(envelope, true);
        EnvelopeModel& model = RegisterEnvelopeModel(envelope);
        anyShown = true;
        // A take envelope is always counted as lying over the media; a track envelope only when it
        // has no lane of its own.
        if (IsTakeEnvelope(envelope) || !IsEnvelopeInOwnLane(envelope))
            overMedia.push_back(envelope);
        BringGhostToLife(model);
    }

    // With nothing shown, the envelope of lowest index is marked, so that the toggle has one to
    // show. This follows the loop because the loop may just have cleared that very mark.
    if (!anyShown) {
        SetEnvelopeMark(envelopes.back(), true);
        RegisterEnvelopeModel(envelopes.back());
    }

    // The selected envelope stays, else the one with the highest index.
    if (overMedia.size() > 1) {
        // The selected envelope may belong to another track or take, or there may be none, so it
        // counts only if it is in the list.
        TrackEnvelope* selected = reaper::GetSelectedEnvelope(nullptr);
        const bool isListed = std::ranges::find(overMedia, selected) != overMedia.end();
        ShowOnlyEnvelope(isListed ? selected : overMedia.front(), overMedia);
    }
    return anyShown;
}

void ShowOnlyEnvelopeOnTrack(MediaTrack* track, TrackEnvelope* keep)
{
    std::vector<TrackEnvelope*> overMedia;
    if (IsValid(track)) {
        for (TrackEnvelope* envelope : EnvelopesFromLast(track, nullptr)) {
            if (IsEnvelopeLaneShown(envelope) && !IsEnvelopeInOwnLane(envelope))
                overMedia.push_back(envelope);
        }
    }
    // For an invalid track the list is empty, and the call does no more than mark the envelope to
    // keep.
    ShowOnlyEnvelope(keep, overMedia);
}

} // namespace orvik
