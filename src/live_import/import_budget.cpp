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

bool PlanWithinBudget(ImportState& state, std::size_t budget)
{
    std::optional<TempoPlan> tempo = PlanTempoMap(state.set, budget);
    if (!tempo)
        return false;
    state.tempo = std::move(*tempo);
    std::size_t spent = state.tempo.events.size();

    // The markers follow Live's own clock, so the audio is planned by it, before there are any.
    for (const pugi::xml_node track : TracksInBuildOrder(state.set)) {
        // The master's clips get no track.
        if (KindOfTrack(track) == TrackKind::Master)
            continue;
        const ArrangementClips clips = FindArrangementClips(track);
        for (const pugi::xml_node clip : clips.midi.children("MidiClip"))
            spent += ReadClipHeader(clip).Length() > 0.0 ? 1 : 0;
        for (const pugi::xml_node clip : clips.audio.children()) {
            if (spent > budget)
                return false;
            std::vector<TakePlan> plans = PlanAudioClip(state, clip);
            spent += CountObjects(plans);
            state.audioTakes.emplace(clip.internal_object(), std::move(plans));
        }
    }
    return spent <= budget;
}

} // namespace orvik::live
