#pragma once

#include "model/project/project_observer.h"

namespace standin {

class Host;

/// Tells the control surfaces of changes to the active project. A guess: the real host does so at
/// once, from inside the call that made the change.
class SurfaceRelay final : public ProjectObserver {
public:
    explicit SurfaceRelay(Host& host) : host_{host} {}

    void OnTrackListChanged(Project& project) override;
    void OnTrackChanged(Track& track, TrackProperty property) override;
    void OnSendChanged(Send& send, SendProperty property) override;
    void OnEffectParameterChanged(Track& track, int effect, int parameter,
                                  double normalized) override;

private:
    [[nodiscard]] bool IsActive(const Project& project) const;

    Host& host_;
};

} // namespace standin
