/*
 * Runs the conversion in two stages over one shared ImportState: the first builds the tracks,
 * applies what joins them and logs the warnings, the second adds the master's automation and the
 * locators and prints the report.
 */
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

// While this is false, ConvertLiveSet ends after LogWarnings and never calls OfferToSaveLog.
constexpr bool kOfferLogSave = false;

void ImportTracks(ImportState& state)
{
    for (const pugi::xml_node element : TracksInBuildOrder(state.set))
        ImportTrack(state, element);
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
