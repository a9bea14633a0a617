/*
 * Fetches an address through WinINet into a string, in small reads limited by size and time.
 * Download opens a session, sets its time-outs before the request that depends on them, and then
 * calls AppendArrivedBytes until it reports the end or a limit is reached.
 */
#include "platform/win32/download.h"

#include "platform/win32/wide_text.h"

#include <algorithm>
#include <memory>

#include <windows.h>

#include <wininet.h>

namespace orvik {
namespace {

struct InternetCloser {
    void operator()(HINTERNET handle) const { InternetCloseHandle(handle); }
};

using InternetHandle = std::unique_ptr<void, InternetCloser>;

void SetTimeouts(HINTERNET session, std::chrono::milliseconds timeout)
{
    auto milliseconds = static_cast<DWORD>(timeout.count());
    for (const DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        InternetSetOptionW(session, option, &milliseconds, sizeof milliseconds);
}

/// Asks for no more than has arrived: a read waits until its buffer is full, and a server that
/// sends byte by byte would never trip the time-out. False at the end and on failure.
bool AppendArrivedBytes(HINTERNET response, std::string& body, std::size_t maxBytes)
{
    DWORD arrived = 0;
    if (!InternetQueryDataAvailable(response, &arrived, 0, 0))
        return false;

    char buffer[4096];
    // The caller keeps the body within maxBytes, so the subtraction cannot wrap. With a limit of
    // 5000 and 4096 bytes already held, at most 904 more are read.
    const auto wanted = std::min<std::size_t>({arrived, sizeof buffer, maxBytes - body.size()});
    DWORD read = 0;
    if (wanted == 0 || !InternetReadFile(response, buffer, static_cast<DWORD>(wanted), &read))
        return false;
    body.append(buffer, read);
    return read > 0;
}

} // namespace

std::optional<std::string> Download(const DownloadRequest& request)
{
    const InternetHandle session{InternetOpenW(ToWide(request.userAgent).c_str(),
                                               INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)};
    if (!session)
        return std::nullopt;
    SetTimeouts(session.get(), request.timeout);

    const InternetHandle response{InternetOpenUrlW(session.get(), ToWide(request.address).c_str(),
                                                   nullptr, 0, INTERNET_FLAG_NO_CACHE_WRITE, 0)};
    // The clock starts once the address has been opened, so time spent connecting is not counted.
    const auto deadline = std::chrono::steady_clock::now() + request.timeout;
    std::string body;
    for (bool more = response != nullptr; more;) {
        more = AppendArrivedBytes(response.get(), body, request.maxBytes) &&
               body.size() < request.maxBytes && std::chrono::steady_clock::now() < deadline;
    }
    // A failed open skips the loop and gives an empty string, not nullopt.
    return body;
}

} // namespace orvik
