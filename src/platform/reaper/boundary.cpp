#include "platform/reaper/boundary.h"

#include "platform/reaper/functions.h"

#include <fmt/format.h>

#include <exception>
#include <set>
#include <string>

namespace orvik {
namespace {

/// A failure whose text differs every time must not flood the console either.
constexpr std::size_t kMostReports = 100;

std::set<std::string> g_Reported;

std::string DescribeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void ReportCurrentException(const char* entryName) noexcept
{
    if (!reaper::ShowConsoleMsg || g_Reported.size() >= kMostReports)
        return;
    GuardedQuietly([&] {
        const auto [line, isNew] = g_Reported.insert(fmt::format(
            "Orvik: internal error in {}: {}\n", entryName, DescribeCurrentException()));
        if (isNew)
            reaper::ShowConsoleMsg(line->c_str());
    });
}

} // namespace orvik
