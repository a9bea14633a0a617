/*
 * Builds the download addresses from a host name fixed at build time. Without a host name the
 * addresses are empty, and the update check and the ReaPack registration then do nothing.
 */
#include "core/update/distribution.h"

#include <fmt/format.h>

namespace orvik {
namespace {

constexpr std::string_view kWebHost = ORVIK_WEB_HOST;

std::string ToAddress(std::string_view path)
{
    return kWebHost.empty() ? "" : fmt::format("https://{}{}", kWebHost, path);
}

} // namespace

std::string_view GetOwnVersion()
{
    return ORVIK_VERSION;
}

std::string GetVersionFileAddress()
{
    return ToAddress("/tolvane/OrvikConfig/refs/heads/main/version.h");
}

std::string GetPackageIndexAddress()
{
    return ToAddress("/tolvane/OrvikConfig/raw/refs/heads/main/index.xml");
}

} // namespace orvik
