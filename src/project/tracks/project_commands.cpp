/*
 * Holds project-wide commands that do not depend on each other and may run in any order. They flip
 * the solo of armed tracks, set the project length limit, connect tracks to marked receivers, and
 * print the razor cache. The first three change the host's project or settings directly. The last
 * one only reads the shared cache, so it shows the areas as they were last stored there.
 */
#include "project/tracks/project_commands.h"

#include "core/console.h"
#include "core/host/config_variables.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/routing.h"
#include "project/razor/razor_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvik {
namespace {

constexpr int kPostFaderSend = 0;

constexpr double kShortestLimitSeconds = 120.0;
constexpr double kRoomAfterContentSeconds = 10.0;

/// The value does not matter: an outside script marks the track by setting the key at all.
bool IsSendReceiver(MediaTrack* track)
{
    // A null new value makes this call a query that leaves the track unchanged.
    return reaper::GetSetMediaTrackInfo(track, "P_EXT:ISND", nullptr) != nullptr;
}

std::unordered_set<void*> SourcesOf(MediaTrack* receiver)
{
    std::unordered_set<void*> sources;
    for (int index = 0; index < reaper::GetTrackNumSends(receiver, reaper::kReceiveCategory);
         ++index)
        sources.insert(GetSendTrack(receiver, reaper::kReceiveCategory, index, kSendSource));
    return sources;
}

} // namespace

void SoloArmedTracks()
{
    // Number 0 is the master track in this numbering, so the loop runs from 1 up to and including
    // the count.
    for (int number = 1; number <= reaper::CountTracks(nullptr); ++number) {
        MediaTrack* track = reaper::CSurf_TrackFromID(number, false);
        // Any solo state other than 0 is cleared, not only plain solo.
        if (GetNumber(track, "I_RECARM") == 1.0)
            SetNumber(track, "I_SOLO", GetInt(track, "I_SOLO") == 0 ? 1.0 : 0.0);
    }
    reaper::TrackList_AdjustWindows(false);
}

void AutoProjectLengthStep()
{
    // The limit is off while the host records and on otherwise, but its length is updated in both
    // cases.
    SetConfigInt("projmaxlenuse", IsCommandOn(HostCommand::Record) ? 0 : 1);
    const double length = reaper::GetProjectLength(nullptr);
    // A project of 115 s gets a limit of 120 s, and one of 200 s gets 210 s.
    SetConfigDouble("projmaxlen", length > kShortestLimitSeconds ? length + kRoomAfterContentSeconds
                                                                 : kShortestLimitSeconds);
}

void CreateMarkedSend()
{
    const std::vector<MediaTrack*> tracks = ToVector(Tracks());
    std::vector<MediaTrack*> receivers;
    std::ranges::copy_if(tracks, std::back_inserter(receivers), IsSendReceiver);
    // Marked tracks are left out as sources, which keeps a receiver from feeding itself or another
    // receiver.
    const std::unordered_set<MediaTrack*> marked{receivers.begin(), receivers.end()};
    for (MediaTrack* receiver : receivers) {
        // Tracks that already send here are skipped, so running the command again adds only what
        // is absent. With five tracks, two of them marked and none connected, the first run makes
        // six sends and the second none.
        const std::unordered_set<void*> sources = SourcesOf(receiver);
        for (MediaTrack* source : tracks) {
            if (marked.contains(source) || sources.contains(source))
                continue;
            const int send = reaper::CreateTrackSend(source, receiver);
            reaper::SetTrackSendInfo_Value(source, reaper::kSendCategory, send, "I_SENDMODE",
                                           kPostFaderSend);
            // A new send starts silent, so that creating it adds nothing to the receiver's sound
            // until someone raises it.
            reaper::SetTrackSendInfo_Value(source, reaper::kSendCategory, send, "D_VOL", 0.0);
        }
    }
}

void DumpRazorAreas()
{
    std::string report;
    for (const RazorArea& area : g_RazorCache) {
        // The cache may hold handles of deleted tracks, so each is validated before the host sees
        // it, and a deleted track prints an empty name.
        report +=
            fmt::format("tr_name {}\n", IsValid(area.track) ? GetText(area.track, "P_NAME") : "");
        report += fmt::format("i.SetOnTrack {}\n", area.onTrack ? 1 : 0);
        report += fmt::format("i.startTime {:g} i.endTime {:g}\n", area.startTime, area.endTime);
        report += fmt::format("i.areaTop {:g} i.areaBottom {:g}\n", area.areaTop, area.areaBottom);
        for (const RazorEnvelopeSpan& span : area.envelopes) {
            // The zeroed buffer prints as an empty name when the envelope no longer exists.
            std::array<char, 64> name{};
            if (IsValid(span.envelope))
                reaper::GetEnvelopeName(span.envelope, name.data(), static_cast<int>(name.size()));
            // An absent point prints as -1, because 0 is a real index.
            report += fmt::format("envName {} sid {} eid {}\n", name.data(),
                                  span.firstPoint.value_or(-1), span.lastPoint.value_or(-1));
        }
    }
    if (!report.empty())
        PrintToConsole(report);
}

} // namespace orvik
