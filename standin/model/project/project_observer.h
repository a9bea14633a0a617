#pragma once

namespace standin {

class Project;
struct Send;
struct Track;

enum class TrackProperty { Volume, Pan, Mute, Selected, Solo, RecordArm, Title, AutomationMode };
enum class SendProperty { Volume, Pan };

/// Hears of the changes about which the host tells control surfaces. Each call comes after its
/// change is complete, and may edit the project in turn.
class ProjectObserver {
public:
    virtual void OnTrackListChanged(Project& project) = 0;
    virtual void OnTrackChanged(Track& track, TrackProperty property) = 0;
    virtual void OnSendChanged(Send& send, SendProperty property) = 0;
    virtual void OnEffectParameterChanged(Track& track, int effect, int parameter,
                                          double normalized) = 0;

protected:
    ~ProjectObserver() = default;
};

} // namespace standin
