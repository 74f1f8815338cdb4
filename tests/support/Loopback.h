#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// A loopback port nothing listens on (bound once to learn a free port, then closed), for
// tests of a refused connection.
int ClosedPort();

// A server on 127.0.0.1 that takes every connection and then stalls: Silent never answers;
// Drip announces a long body and sends one byte of it every 100 ms, for ever. It stops, and
// closes every connection, when destroyed.
class StallingServer {
public:
    enum class Mode { Silent, Drip };

    explicit StallingServer(Mode mode);
    ~StallingServer();
    StallingServer(const StallingServer&) = delete;
    StallingServer& operator=(const StallingServer&) = delete;

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Connections() const { return _connections; }

private:
    void Serve();

    Mode _mode;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::thread _thread;
};

} // namespace TestSupport
