#include "live_import/conversion.h"

#include "live_import/audio_routing.h"
#include "live_import/group_nesting.h"
#include "live_import/import_report.h"
#include "live_import/locators.h"
#include "live_import/master_plugins.h"
#include "live_import/sends.h"
#include "live_import/sidechains.h"
#include "live_import/track_builder.h"
#include "live_import/xml_readers.h"

namespace orvik::live {
namespace {

constexpr bool kOfferLogSave = false;

/// The returns follow all other tracks, wherever the set has them.
void ImportTracks(ImportState& state)
{
    const pugi::xml_node tracks = state.set.Contents().child("Tracks");
    for (const pugi::xml_node element : tracks.children()) {
        const std::optional<TrackKind> kind = KindOfTrack(element);
        if (kind == TrackKind::Midi || kind == TrackKind::Audio || kind == TrackKind::Group)
            ImportTrack(state, element);
    }
    for (const pugi::xml_node element : tracks.children("ReturnTrack"))
        ImportTrack(state, element);
    if (const pugi::xml_node master = state.set.MasterTrack())
        ImportTrack(state, master);
}

} // namespace

void ConvertLiveSet(ImportState& state)
{
    ImportTracks(state);
    NestGroupTracks(state);
    ApplyAudioRouting(state);
    ApplySends(state);
    ApplySidechains(state);

    LogWarnings(state);
    if (kOfferLogSave)
        OfferToSaveLog(state);
}

void FinishConversion(ImportState& state)
{
    ImportMasterTrackAutomation(state);
    ImportLocators(ChildAt(state.set.Contents(), "Locators", "Locators"));
    // One report, once the master's plug-ins have been tried too.
    PrintImportReport(state);
}

} // namespace orvik::live
