#include "live_import/import_budget.h"

#include "live_import/audio_clip.h"
#include "live_import/clip_header.h"
#include "live_import/track_builder.h"

namespace orvik::live {
namespace {

std::size_t CountObjects(std::span<const TakePlan> plans)
{
    std::size_t count = plans.size();
    for (const TakePlan& plan : plans)
        count += plan.stretchMarkers.size();
    return count;
}

} // namespace

bool PlanWithinBudget(ImportState& state, std::size_t units)
{
    WorkBudget budget{units};
    std::optional<TempoPlan> tempo = PlanTempoMap(state.set, budget);
    if (!tempo)
        return false;
    state.tempo = std::move(*tempo);

    // The markers follow Live's own clock, so the audio is planned by it, before there are any.
    for (const pugi::xml_node track : TracksInBuildOrder(state.set)) {
        // The master's clips get no track.
        if (KindOfTrack(track) == TrackKind::Master)
            continue;
        const ArrangementClips clips = FindArrangementClips(track);
        for (const pugi::xml_node clip : clips.midi.children("MidiClip")) {
            if (ReadClipHeader(clip).Length() > 0.0 && !budget.Spend())
                return false;
        }
        for (const pugi::xml_node clip : clips.audio.children()) {
            std::vector<TakePlan> plans = PlanAudioClip(state, clip);
            if (!budget.Spend(CountObjects(plans)))
                return false;
            state.audioTakes.emplace(clip.internal_object(), std::move(plans));
        }
    }
    return true;
}

} // namespace orvik::live
