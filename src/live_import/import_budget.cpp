#include "live_import/import_budget.h"

#include "live_import/audio_clip.h"
#include "live_import/clip_header.h"
#include "live_import/track_builder.h"

namespace orvik::live {

bool PlanWithinBudget(ImportState& state, WorkBudget& budget)
{
    std::optional<TempoPlan> tempo = PlanTempoMap(state.set, budget);
    if (!tempo)
        return false;
    state.tempo = std::move(*tempo);

    // The markers follow Live's own clock, so the audio is planned by it, before there are any.
    for (const pugi::xml_node track : TracksInBuildOrder(state.set)) {
        const ArrangementClips clips = FindArrangementClips(track);
        // The master's clips get no track, but their warnings are given.
        if (KindOfTrack(track) != TrackKind::Master) {
            for (const pugi::xml_node clip : clips.midi.children("MidiClip")) {
                if (ReadClipHeader(clip).Length() > 0.0 && !budget.Spend(kItemWork))
                    return false;
            }
        }
        for (const pugi::xml_node clip : clips.audio.children()) {
            std::optional<std::vector<TakePlan>> plans = PlanAudioClip(state, clip, budget);
            if (!plans)
                return false;
            state.audioTakes.emplace(clip.internal_object(), std::move(*plans));
        }
    }
    return true;
}

bool PlanWithinBudget(ImportState& state, std::size_t units)
{
    WorkBudget budget{units};
    return PlanWithinBudget(state, budget);
}

} // namespace orvik::live
