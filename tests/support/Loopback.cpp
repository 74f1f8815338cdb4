/*
 * Provides two local endpoints for network tests: a port that refuses connections and an HTTP
 * server that accepts them but leaves them hanging. The server's constructor is already listening
 * before it starts the thread, so a client can connect as soon as the object exists. Serve runs on
 * that thread and keeps the client sockets to itself, sharing only an atomic stop flag and
 * connection count that change while it runs.
 */
#include "tests/support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace TestSupport {

int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the system to pick a free one, and getsockname then reads back
    // the choice.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

StallingServer::StallingServer(Mode mode) : _mode(mode) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listener, 16);
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

StallingServer::~StallingServer() {
    // Serve notices the flag within one poll timeout, about 100 ms. The join comes before the
    // listener is closed, so the thread doesn't poll a closed descriptor.
    _stopping = true;
    _thread.join();
    ::close(_listener);
}

// Wakes every 100 ms: takes new connections, drips a byte to each when dripping.
void StallingServer::Serve() {
    std::vector<int> clients;
    while (!_stopping) {
        pollfd listening{_listener, POLLIN, 0};
        if (::poll(&listening, 1, 100) > 0) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client >= 0) {
                clients.push_back(client);
                ++_connections;
                if (_mode == Mode::Drip) {
                    // The terminating zero is left out of the send, as it would count as the first
                    // body byte. At one byte per 100 ms the announced length would take about
                    // 100,000 seconds.
                    static constexpr char kHeader[] = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
                    ::send(client, kHeader, sizeof kHeader - 1, MSG_NOSIGNAL);
                }
            }
        }
        // A new client gets its first body byte in the same pass as the header. MSG_NOSIGNAL turns
        // a send to a client that hung up into an error instead of a signal that would end the
        // test.
        if (_mode == Mode::Drip)
            for (const int client : clients) ::send(client, "x", 1, MSG_NOSIGNAL);
    }
    // Until this point even silent connections stay open, so their clients see a stall and not a
    // close.
    for (const int client : clients) ::close(client);
}

} // namespace TestSupport
