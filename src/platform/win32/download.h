#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

struct DownloadRequest {
    std::string_view address;
    std::string_view userAgent;

    /// For connecting and for each read. No read is begun once the answer has taken this long.
    std::chrono::milliseconds timeout;

    std::size_t maxBytes;
};

/// Fetches an address without a proxy, blocking the thread. Gives what arrived, however little and
/// whatever the server's status; nothing only when Windows would not even try.
std::optional<std::string> Download(const DownloadRequest& request);

} // namespace orvik
