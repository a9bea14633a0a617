/*
 * Serves one fixed answer over plain HTTP on the loopback address, so that downloads can be tested
 * without a network. The constructor binds, reads back its port and starts a thread that answers
 * clients one after another; the destructor ends that thread before it releases Winsock.
 */
#include "tests/core/update/loopback_server.h"

#include <fmt/format.h>

namespace orvik {
namespace {

bool Send(SOCKET client, std::string_view bytes)
{
    return send(client, bytes.data(), static_cast<int>(bytes.size()), 0) > 0;
}

// Reads byte by byte to stop exactly at the blank line that ends the headers. A closed or failed
// connection ends it early, with what has arrived.
std::string ReceiveHeaders(SOCKET client)
{
    std::string headers;
    for (char next = 0; !headers.ends_with("\r\n\r\n") && recv(client, &next, 1, 0) == 1;)
        headers += next;
    return headers;
}

} // namespace

LoopbackServer::LoopbackServer(std::string body, Ending ending)
    : m_body{std::move(body)}, m_ending{ending}
{
    WSADATA version;
    WSAStartup(MAKEWORD(2, 2), &version);
    m_listener = socket(AF_INET, SOCK_STREAM, 0);

    // The port stays 0, so the system picks a free one, which getsockname then tells.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    listen(m_listener, SOMAXCONN);

    m_thread = std::thread{[this] {
        for (SOCKET client; (client = accept(m_listener, nullptr, nullptr)) != INVALID_SOCKET;) {
            Answer(client);
            closesocket(client);
        }
    }};
}

LoopbackServer::~LoopbackServer()
{
    // The flag ends a filler loop that is still sending, and closing the listener makes accept
    // fail. The join needs both.
    m_isClosing = true;
    closesocket(m_listener);
    m_thread.join();
    WSACleanup();
}

std::string LoopbackServer::Address() const
{
    return fmt::format("http://127.0.0.1:{}/version.h", m_port);
}

std::string LoopbackServer::Request()
{
    const std::lock_guard lock{m_mutex};
    return m_request;
}

void LoopbackServer::Answer(SOCKET client)
{
    {
        const std::lock_guard lock{m_mutex};
        m_request = ReceiveHeaders(client);
    }
    Send(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + m_body);

    const std::string filler(m_ending == Ending::Flood ? 4096 : 1, ' ');
    while (m_ending != Ending::Close && !m_isClosing && Send(client, filler)) {
        if (m_ending == Ending::Trickle)
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
}

} // namespace orvik
