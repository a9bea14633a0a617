#include "model/layout/track_rows.h"

#include "model/host.h"
#include "model/layout/lanes.h"

#include <utility>

namespace standin {
namespace {

constexpr int kGapBelowMaster = 5;

} // namespace

std::span<const TrackRow> TrackRows::Of(const Project& project)
{
    // The variables are written in place, so nothing announces their change.
    Config& config = host_.config;
    const Stamp stamp{project.Handle(), project.LayoutRevision(), config.Get<float>("vzoom3"),
                      config.Get("showmaintrack"), config.Get("trackgapmax")};
    if (std::exchange(stamp_, stamp) != stamp)
        Stack(project);
    return rows_;
}

void TrackRows::Stack(const Project& project)
{
    const int masterHeight = TrackHeightWithLanes(host_, project.Master());
    rows_.assign({{&project.Master(), 0, masterHeight}});

    int top = masterHeight > 0 ? masterHeight + kGapBelowMaster : 0;
    // The spacer of a hidden track stands above the next one that is shown.
    bool spacerDue = false;
    for (const auto& track : project.Tracks()) {
        const int height = TrackHeightWithLanes(host_, *track);
        spacerDue = spacerDue || track->spacerAbove != 0;
        if (height > 0 && std::exchange(spacerDue, false))
            top += SpacerHeight(host_, *track);
        rows_.push_back({track.get(), top, height});
        top += height;
    }
}

} // namespace standin
