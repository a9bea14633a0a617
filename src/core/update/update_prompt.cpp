/*
 * Holds at most one offer, whose timer asks at each tick whether the moment is quiet. When it is,
 * the offer is destroyed, the question is shown, and the answer decides both the update and the
 * stamp from which the next check is counted.
 */
#include "core/update/update_prompt.h"

#include "base/until_unload.h"
#include "core/message_box.h"
#include "core/update/check_stamp.h"
#include "core/update/reapack.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/host_state.h"
#include "platform/reaper/registration.h"

#include <fmt/format.h>

#include <optional>

namespace orvik {
namespace {

constexpr std::string_view kTitle = "Orvik Extension Update";
constexpr double kSecondsBeforePrompt = 30.0;
constexpr std::chrono::seconds kIdleBeforePrompt{5};
constexpr std::int64_t kSecondsOfRestAfterYes = 7 * kSecondsPerDay;

void UpdatePromptTimer();

struct PendingOffer {
    PendingOffer(std::string version, IdleClock clock)
        : versionText{std::move(version)}, idleClock{clock}
    {}

    std::string versionText;
    IdleClock idleClock;
    std::optional<double> firstTickSeconds;
    // Declared last, so it registers once the other members are ready and is removed before they
    // are destroyed.
    Registration timer{"timer", UpdatePromptTimer};
};

UntilUnload<PendingOffer> g_PendingOffer;

bool IsQuietMoment(PendingOffer& offer)
{
    // The half minute counts from the first tick, not from the making of the offer.
    const double now = NowSeconds();
    if (!offer.firstTickSeconds)
        offer.firstTickSeconds = now;
    // All three must hold at the same tick. Playback or a key press only delays the prompt; the
    // half minute does not start again.
    return now - *offer.firstTickSeconds >= kSecondsBeforePrompt &&
           (reaper::GetPlayState() & (kPlaying | kRecording)) == 0 &&
           offer.idleClock() >= kIdleBeforePrompt;
}

void UpdatePromptTimer()
{
    Guarded("the update prompt", [] {
        if (!g_PendingOffer || !IsQuietMoment(*g_PendingOffer))
            return;
        // The timer goes first, since the host keeps ticking while the box is open.
        const std::string versionText = std::move(g_PendingOffer->versionText);
        // This destroys the offer, which is why its text was moved into a local first.
        g_PendingOffer.Reset();
        ShowUpdatePrompt(versionText);
    });
}

void StartUpdate(std::string_view versionText)
{
    // Without ReaPack nothing can be updated from here, so the user is only told what to install.
    if (IsReaPackInstalled()) {
        SynchronizeReaPack();
        return;
    }
    ShowMessage(
        fmt::format(
            "ReaPack is not installed. Please install ReaPack to update Orvik Extension to version {}.",
            versionText),
        kTitle, MB_OK | MB_ICONWARNING);
}

} // namespace

void OfferUpdateWhenQuiet(std::string versionText, IdleClock idleClock)
{
    g_PendingOffer.Emplace(std::move(versionText), idleClock);
}

void ShowUpdatePrompt(std::string_view versionText)
{
    const std::string question =
        fmt::format("A new version ({}) is available. Would you like to update?", versionText);
    const bool accepted = ShowMessage(question, kTitle, MB_YESNO | MB_ICONINFORMATION) == IDYES;
    if (accepted)
        StartUpdate(versionText);
    // The time is read after the box has closed, so the wait counts from the answer. On yes the
    // stamp lies 7 days ahead, and with the 3 days between checks the next one comes after 10
    // days; on no, after 3.
    WriteCheckStamp(GetCalendarSeconds() + (accepted ? kSecondsOfRestAfterYes : 0));
}

} // namespace orvik
