#pragma once

#include "platform/reaper/types.h"

#include <vector>

// Touching a control makes its envelope appear: a track's volume or pan fader, a parameter in an
// effect's window, or a send's volume on the track panel. The envelope starts as a ghost that
// follows the control until the user draws on it. The host reports automation playback through
// the same calls, so only changes that a gesture makes count. Interface thread only.

namespace orvik {

struct SendVolumeSnapshot {
    /// Among the track's sends, without its hardware outputs.
    int index = 0;
    double volume = 0.0;
};

/// An effect parameter or a send that the user is touching, until every button and key is up.
struct EnvelopeTouchRecord {
    static constexpr int kSendTouch = 2;
    static constexpr int kFxTouch = 3;

    MediaTrack* track = nullptr;
    /// `kSendTouch`, `kFxTouch`, or anything else for none.
    int kind = 0;
    int fxIndex = 0;
    int paramIndex = 0;
    /// The send whose envelope follows the touch; -1 for none. It outlives the touch.
    int sendIndex = -1;
    double value = 0.0;
    bool pending = false;
    /// A press on the track's send list prepared a send touch.
    bool sendArmed = false;
    std::vector<SendVolumeSnapshot> sendVolumes;
    /// The track's automation mode before the press; -1 for none.
    int savedAutomode = -1;
};

inline EnvelopeTouchRecord g_EnvelopeTouch;

/// For a press on the track's send list: notes its sends' volumes and its automation mode, and
/// turns automation off for the track until the touch completes, so that the send moves freely.
void ArmSendTouch(MediaTrack* track);

/// True when the track is the last touched one and its volume, or pan, differs from the snapshot,
/// which then takes the new value.
bool CheckTrackVolPanChange(MediaTrack* track, bool volume);

/// `value` is the volume as an amplitude, or the pan.
void AutoAddVolumePanEnvelope(MediaTrack* track, double value, bool volume);

/// For the calls of a control surface's `Extended`.
void AutoAddTouchedEnvelope(int call, void* parm1, void* parm2, void* parm3);

/// Ends a touch, or an armed one that never began, once every button and key is up. The track
/// gets its automation mode back.
void CompleteEnvelopeTouch();

} // namespace orvik
