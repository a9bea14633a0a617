/*
 * Creates, shows and moves envelopes while the user drags a volume, pan, send or effect control.
 * The number of points picks the case: with none an envelope is created, a single point is a ghost
 * that follows the control, and with more the curve is the user's and its points are left alone.
 * Volume and pan are compared with per-track snapshots, while effect and send touches share
 * `g_EnvelopeTouch` for the length of one gesture. `ArmSendTouch` must open a send gesture before
 * its notifications count, and `CompleteEnvelopeTouch`, called from the main timer, closes either
 * kind.
 */
#include "project/envelopes/auto_envelopes.h"

#include "base/numbers.h"
#include "core/actions.h"
#include "core/settings.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/routing.h"
#include "platform/win32/input.h"
#include "project/envelopes/envelope_creation.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_scale.h"
#include "project/envelopes/one_visible_envelope.h"
#include "project/envelopes/vol_pan_snapshots.h"

#include <cstring>

namespace orvik {
namespace {

// The calls of a surface's `Extended` that concern us.
constexpr int kSendVolumeCall = 0x10005;
constexpr int kLastTouchedFxCall = 0x1000A;

/// What `GetTrackFromPoint` says of a point over an effect's window.
constexpr int kOverFxWindow = 2;
constexpr int kShowCurrentEnvelope = 40884;
constexpr int kEnvelopeContext = 2;

/// While a control is dragged, one notification in four writes the ghost's point.
class TouchCounter {
public:
    /// True when this notification is to write.
    bool IsDue() const { return m_count == 3; }
    // The count runs 0, 1, 2, 3 and back to 0. A caller that writes at 3 calls `Reset` instead, so
    // three notifications are skipped before the next write.
    void Step() { m_count = m_count == 3 ? 0 : m_count + 1; }
    void Reset() { m_count = 0; }

private:
    int m_count = 0;
};

TouchCounter g_VolPanTouchCounter;
/// For sends. The effect path steps it too, but never waits for it.
TouchCounter g_ParamTouchCounter;

bool IsTrackEnvelopesToggleOn()
{
    return GetActionToggleState(kTrackEnvelopesToggleId) == ToggleState::On;
}

bool IsGesture()
{
    return IsAnyButtonOrModifierDown();
}

int PointCount(TrackEnvelope* envelope)
{
    // A missing envelope counts as one without points, so both lead callers to the branch that
    // creates.
    return IsValid(envelope) ? reaper::CountEnvelopePoints(envelope) : 0;
}

/// In the units of the host's point functions: a fader position only where the envelope is scaled
/// like a fader.
double ToPointValue(TrackEnvelope* envelope, double amplitude)
{
    // On a fader-scaled envelope an amplitude of 1.0 becomes 0 dB and then the fader position for
    // 0 dB; on others 1.0 is written as it is.
    if (reaper::GetEnvelopeScalingMode(envelope) != kFaderScaled)
        return amplitude;
    return reaper::DB2SLIDER(AmplitudeToDb(amplitude));
}

void MoveGhostPoint(TrackEnvelope* envelope, double value)
{
    constexpr bool kNoSort = true;
    // Null arguments leave the point's time, shape, tension and selection alone. Callers come here
    // with exactly one point, so index 0 is the ghost.
    reaper::SetEnvelopePoint(envelope, 0, nullptr, &value, nullptr, nullptr, nullptr, &kNoSort);
    reaper::Envelope_SortPoints(envelope);
}

/// Shows a hidden envelope, and then only it on the track.
void ShowEnvelope(MediaTrack* track, TrackEnvelope* envelope)
{
    EnvelopeModel model{envelope};
    model.SetVisible(true);
    model.Commit();
    ShowOnlyEnvelopeOnTrack(track, envelope);
}

void TouchFxParameter(MediaTrack* surfaceTrack)
{
    int trackNumber = 0;
    int fx = 0;
    int parameter = 0;
    if (!reaper::GetLastTouchedFX(&trackNumber, &fx, &parameter))
        return;
    MediaTrack* track = reaper::CSurf_TrackFromID(trackNumber, false);
    if (!IsValid(track) || !IsValid(surfaceTrack))
        return;

    double minimum = 0.0;
    double maximum = 0.0;
    const double value = reaper::TrackFX_GetParam(track, fx, parameter, &minimum, &maximum);
    // With false the host only looks the envelope up, so a parameter without one gives null here
    // and is created further down.
    TrackEnvelope* envelope = reaper::GetFXEnvelope(surfaceTrack, fx, parameter, false);

    int info = 0;
    if (const std::optional<POINT> cursor = WndGetCursorPos())
        reaper::GetTrackFromPoint(cursor->x, cursor->y, &info);

    EnvelopeTouchRecord& touch = g_EnvelopeTouch;
    bool mayFollow = true;
    if (!touch.pending) {
        // The cursor has to be over an effect window just for the notification that opens the
        // touch. Once it is pending, the drag may leave the window and the ghost still follows.
        mayFollow = info == kOverFxWindow;
        if (mayFollow) {
            touch.track = track;
            touch.kind = EnvelopeTouchRecord::kFxTouch;
            touch.fxIndex = fx;
            touch.paramIndex = parameter;
            touch.value = value;
            touch.pending = true;
        }
    }

    const int points = PointCount(envelope);
    if (mayFollow && points == 1) {
        ShowEnvelope(track, envelope);
        MoveGhostPoint(envelope, value);
    } else if (points == 0) {
        const RefreshHold hold;
        // Creation does not depend on `mayFollow`: a parameter without points gets its envelope
        // wherever the cursor is. It is made inactive, so that it is visible but does not drive
        // the parameter.
        TrackEnvelope* created = reaper::GetFXEnvelope(track, fx, parameter, true);
        EnvelopeModel model{created};
        model.SetActive(false);
        model.Commit();
        ShowOnlyEnvelopeOnTrack(track, created);
    } else if (touch.pending && track == surfaceTrack && fx == touch.fxIndex &&
               parameter == touch.paramIndex) {
        // Here the envelope has two points or more, so it is brought into view and no point is
        // written.
        ShowEnvelope(track, envelope);
    }
    g_ParamTouchCounter.Step();
}

// The pointer leads into the gesture's own list and holds until that list is cleared or filled
// again. Null means that the send was not there when the gesture was armed.
const SendVolumeSnapshot* FindSendAtPress(int send)
{
    for (const SendVolumeSnapshot& snapshot : g_EnvelopeTouch.sendVolumes) {
        if (snapshot.index == send)
            return &snapshot;
    }
    return nullptr;
}

void PutSendBack(MediaTrack* track, int send)
{
    if (const SendVolumeSnapshot* atPress = FindSendAtPress(send))
        reaper::SetTrackSendInfo_Value(track, reaper::kSendCategory, send, "D_VOL",
                                       atPress->volume);
}

void TouchSendVolume(MediaTrack* track, int surfaceIndex, double volume)
{
    EnvelopeTouchRecord& touch = g_EnvelopeTouch;
    // A guess, as the stand-in has it: surfaces count the hardware outputs before the sends.
    const int send =
        surfaceIndex - reaper::GetTrackNumSends(track, reaper::kHardwareOutputCategory);
    // With two hardware outputs, surface index 1 gives -1, an output and not a send, and is
    // ignored; index 3 gives send 1.
    if (send < 0)
        return;
    TrackEnvelope* envelope = GetSendEnvelope(track, reaper::kSendCategory, send, "<VOLENV");

    if (!touch.pending && touch.sendArmed) {
        const SendVolumeSnapshot* atPress = FindSendAtPress(send);
        // Notifications that repeat the volume at the press do not open the touch. The first one
        // that differs fixes which send the gesture is about, returns it to its old volume and
        // gives the track back the automation mode that `ArmSendTouch` had set to 0.
        if (atPress && atPress->volume != volume) {
            touch.sendIndex = send;
            PutSendBack(track, send);
            SetNumber(track, "I_AUTOMODE", touch.savedAutomode);
            touch.pending = true;
        }
    }
    // Changes to any other send during the gesture stop here, as do those that come before the
    // touch is pending.
    if (send != touch.sendIndex || !touch.sendArmed || !touch.pending) {
        g_ParamTouchCounter.Step();
        return;
    }

    const int points = PointCount(envelope);
    if (points == 1) {
        if (!g_ParamTouchCounter.IsDue()) {
            g_ParamTouchCounter.Step();
            return;
        }
        ShowEnvelope(track, envelope);
        MoveGhostPoint(envelope, ToPointValue(envelope, volume));
        g_ParamTouchCounter.Reset();
        return;
    }
    if (points == 0) {
        // The host makes the send's envelope present, with a first point.
        reaper::SetCursorContext(kEnvelopeContext, envelope);
        // The command takes no envelope itself but works on the selected one, so the cursor
        // context has to be set before it.
        reaper::Main_OnCommand(kShowCurrentEnvelope, 0);
        EnvelopeModel model{envelope};
        model.SetFaderScaling(true);
        model.SetActive(false);
        model.Commit();
        ShowOnlyEnvelopeOnTrack(track, envelope);
        PutSendBack(track, send);
    } else {
        // Two points or more: the existing curve is shown and keeps its points.
        ShowEnvelope(touch.track, envelope);
    }
    g_ParamTouchCounter.Step();
}

} // namespace

void ArmSendTouch(MediaTrack* track)
{
    EnvelopeTouchRecord& touch = g_EnvelopeTouch;
    touch.sendArmed = true;
    touch.track = track;
    touch.kind = EnvelopeTouchRecord::kSendTouch;
    // Read before the mode is set to 0 on the next line, since `CompleteEnvelopeTouch` restores
    // the track from it.
    touch.savedAutomode = GetInt(track, "I_AUTOMODE");
    SetNumber(track, "I_AUTOMODE", 0);
    // The list is rebuilt from empty, so entries of an earlier gesture on another track cannot
    // match a send of this one.
    touch.sendVolumes.clear();
    for (int send = 0; send < reaper::GetTrackNumSends(track, reaper::kSendCategory); ++send)
        touch.sendVolumes.push_back(
            {send, reaper::GetTrackSendInfo_Value(track, reaper::kSendCategory, send, "D_VOL")});
}

// Answers true once per change, because it stores the new value as it reports it. With 1.0 in the
// snapshot and the fader at 0.5 the first call stores 0.5 and returns true, and a second call at
// 0.5 returns false. A track that was not touched last, or that has no snapshot, gives false.
bool CheckTrackVolPanChange(MediaTrack* track, bool volume)
{
    const reaper::Guid* guid = IsValid(track) ? reaper::GetTrackGUID(track) : nullptr;
    if (!guid || track != reaper::GetLastTouchedTrack())
        return false;
    const double current = GetNumber(track, volume ? "D_VOL" : "D_PAN");
    for (TrackVolPanSnapshot& snapshot : g_TrackVolPanSnapshots) {
        double& seen = volume ? snapshot.volume : snapshot.pan;
        if (std::memcmp(&snapshot.guid, guid, sizeof *guid) == 0 && seen != current) {
            seen = current;
            return true;
        }
    }
    return false;
}

// The comparison with the snapshot stands last in the condition because it also updates the
// snapshot: while the feature is off or a recording runs, no change is used up.
void AutoAddVolumePanEnvelope(MediaTrack* track, double value, bool volume)
{
    // A recording keeps the tracks as they are: nothing is created, shown or hidden meanwhile.
    if (!g_AutoAddEnvelopes || IsRecording() || !IsTrackEnvelopesToggleOn() ||
        !CheckTrackVolPanChange(track, volume))
        return;

    const char* chunkName = volume ? "<VOLENV2" : "<PANENV2";
    TrackEnvelope* envelope = reaper::GetTrackEnvelopeByChunkName(track, chunkName);
    const int points = PointCount(envelope);
    if (points == 1) {
        if (!g_VolPanTouchCounter.IsDue()) {
            g_VolPanTouchCounter.Step();
            return;
        }
        ShowOnlyEnvelopeOnTrack(track, envelope);
        // Pan is written unscaled, as the fader scaling concerns amplitudes only.
        MoveGhostPoint(envelope, volume ? ToPointValue(envelope, value) : value);
        g_VolPanTouchCounter.Reset();
        return;
    }
    if (points == 0) {
        CreateTrackVolPanEnvelope(track, volume);
        // The chunk was rewritten, so the envelope is asked for again.
        ShowOnlyEnvelopeOnTrack(track, reaper::GetTrackEnvelopeByChunkName(track, chunkName));
    }
    // Reached after a creation, and also with two points or more, where nothing but the counter
    // moves.
    g_VolPanTouchCounter.Step();
}

void AutoAddTouchedEnvelope(int call, void* parm1, void* parm2, void* parm3)
{
    if (!g_AutoAddEnvelopes || IsRecording())
        return;

    auto* track = static_cast<MediaTrack*>(parm1);
    if (call == kLastTouchedFxCall && IsTrackEnvelopesToggleOn() && IsGesture())
        TouchFxParameter(track);
    // The two parameters are pointers to an int and a double, so both are tested before they are
    // read. The track must be the armed one, which keeps send changes on other tracks out of the
    // gesture.
    if (call == kSendVolumeCall && g_EnvelopeTouch.kind == EnvelopeTouchRecord::kSendTouch &&
        IsTrackEnvelopesToggleOn() && track && track == g_EnvelopeTouch.track && parm2 && parm3 &&
        IsGesture())
        TouchSendVolume(track, *static_cast<const int*>(parm2), *static_cast<const double*>(parm3));
    reaper::UpdateArrange();
}

void CompleteEnvelopeTouch()
{
    EnvelopeTouchRecord& touch = g_EnvelopeTouch;
    // Waits until buttons and modifiers are all up, so a drag that pauses does not end the
    // gesture.
    if ((!touch.pending && !touch.sendArmed) || IsAnyButtonOrModifierDown())
        return;
    touch.pending = false;
    touch.sendArmed = false;
    touch.sendVolumes.clear();
    touch.kind = -1;
    // A value of -1 means that no mode was saved, as in an effect touch, and the track's mode is
    // left alone. For a send this also covers a press without movement, where the mode would
    // otherwise stay at 0. The track may have been deleted meanwhile, hence the check.
    if (touch.savedAutomode != -1 && IsValid(touch.track))
        SetNumber(touch.track, "I_AUTOMODE", touch.savedAutomode);
    touch.savedAutomode = -1;
    touch.track = nullptr;
}

} // namespace orvik
