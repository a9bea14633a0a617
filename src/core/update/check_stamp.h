#pragma once

#include "base/parse.h"
#include "base/text.h"
#include "core/settings.h"
#include "platform/reaper/functions.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

// When the last check for an update was made, in seconds since 1970. It outlives the host's run.

namespace orvik {

inline constexpr const char* kCheckStampKey = "last_update_check";
inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

inline std::int64_t GetCalendarSeconds()
{
    return std::time(nullptr);
}

inline std::optional<std::int64_t> ReadCheckStamp()
{
    const std::int64_t stamp = ParseInt64Text(TextOrEmpty(GetExtStateString(kCheckStampKey)));
    return stamp > 0 ? std::optional{stamp} : std::nullopt;
}

/// A stamp in the future puts the next check off.
inline void WriteCheckStamp(std::int64_t stamp)
{
    reaper::SetExtState(kSettingsSection, kCheckStampKey, std::to_string(stamp).c_str(), true);
}

} // namespace orvik
