/*
 * Decides whether a check is due, downloads the version file, and hands a newer version to the
 * prompt, which waits for a good moment by itself. The stored stamp carries the time of the last
 * check between runs of the host.
 */
#include "core/update/update_check.h"

#include "core/update/check_stamp.h"
#include "core/update/distribution.h"
#include "core/update/versions.h"
#include "platform/win32/download.h"
#include "platform/win32/input.h"

namespace orvik {
namespace {

constexpr std::int64_t kSecondsBetweenChecks = 3 * kSecondsPerDay;

std::optional<std::string> DownloadVersionFile(std::string_view address)
{
    return Download({.address = address,
                     .userAgent = "OrvikUpdateCheck/1.0",
                     .timeout = std::chrono::seconds{10},
                     .maxBytes = std::size_t{64} * 1024});
}

bool IsNewerThanOurs(std::string_view version)
{
    return IsVersionNewer(ParseVersionNumbers(version), ParseVersionNumbers(GetOwnVersion()));
}

} // namespace

void CheckForUpdate()
{
    CheckForUpdateAt(GetVersionFileAddress(), GetUserIdleTime);
}

void CheckForUpdateAt(std::string_view address, IdleClock idleClock)
{
    if (address.empty())
        return;
    const std::int64_t now = GetCalendarSeconds();
    const std::optional<std::int64_t> lastCheck = ReadCheckStamp();
    // Without a stamp the check goes ahead at once, and the stamp is kept even if the download
    // fails.
    if (!lastCheck)
        WriteCheckStamp(now);
    else if (now - *lastCheck < kSecondsBetweenChecks)
        return;

    const std::optional<std::string> versionFile = DownloadVersionFile(address);
    // A later check that fails leaves the old stamp, so the next call tries again.
    if (!versionFile)
        return;
    // The stamp is written before the text is examined, so a file without a usable version also
    // counts as a check.
    WriteCheckStamp(now);

    const std::optional<std::string_view> published = FindPublishedVersion(*versionFile);
    if (published && IsNewerThanOurs(*published))
        OfferUpdateWhenQuiet(VersionDisplayText(*published), idleClock);
}

} // namespace orvik
