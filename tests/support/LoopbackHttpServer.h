#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace TestSupport {

// A download server on loopback for tests: serves the bodies set per path, 404 elsewhere,
// and counts the requests per path. Bodies may be set or changed while it runs.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Root() const { return "http://127.0.0.1:" + std::to_string(_port); }

    void Serve(const std::string& path, std::optional<std::string> body);
    // Paths without a body of their own are then read from under this folder (as a file://
    // root would give them).
    void ServeFolder(std::filesystem::path folder);
    int Requests(const std::string& path) const;
    // Every request so far, whatever its path.
    int Requests() const;

private:
    std::optional<std::string> FromFolder(const std::string& path) const; // under the lock

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _bodies;
    std::filesystem::path _folder;
    std::map<std::string, int> _requests;
};

} // namespace TestSupport
