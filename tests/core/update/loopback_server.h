#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <winsock2.h>

namespace orvik {

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    enum class Ending { Close, Flood, Trickle };

    /// Unless it closes, the server goes on sending blanks until the client hangs up.
    explicit LoopbackServer(std::string body, Ending ending = Ending::Close);
    ~LoopbackServer();

    std::string Address() const;

    /// The last one, with its headers. Empty while there has been none.
    std::string Request();

private:
    void Answer(SOCKET client);

    const std::string m_body;
    const Ending m_ending;
    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_request;
    std::atomic<bool> m_isClosing = false;
    std::thread m_thread;
};

} // namespace orvik
