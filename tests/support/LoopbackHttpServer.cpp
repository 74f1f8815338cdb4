#include "tests/support/LoopbackHttpServer.h"

#include <chrono>

#include <httplib.h>

#include "engine/files/Files.h"

namespace TestSupport {

LoopbackHttpServer::LoopbackHttpServer() : _server(std::make_unique<httplib::Server>()) {
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(_mutex);
        // Counted before the lookup, so a request that ends in 404 counts too.
        ++_requests[request.path];
        const auto body = _bodies.find(request.path);
        if (body != _bodies.end()) {
            response.set_content(body->second, "application/octet-stream");
            return;
        }
        const std::optional<std::string> file = FromFolder(request.path);
        if (!file) {
            response.status = 404;
            return;
        }
        response.set_content(*file, "application/octet-stream");
    });
    // The system picks a free port, and it is bound before the thread starts, so Root() is final
    // once the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the listening loop runs would be missed, and the join would hang.
    while (!_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The stop makes listen_after_bind return; joining first would wait forever.
    _server->stop();
    _thread.join();
}

void LoopbackHttpServer::Serve(const std::string& path, std::optional<std::string> body) {
    std::lock_guard lock(_mutex);
    if (body) {
        _bodies[path] = std::move(*body);
    } else {
        _bodies.erase(path);
    }
}

void LoopbackHttpServer::ServeFolder(std::filesystem::path folder) {
    std::lock_guard lock(_mutex);
    _folder = std::move(folder);
}

std::optional<std::string> LoopbackHttpServer::FromFolder(const std::string& path) const {
    if (_folder.empty() || path.find("..") != std::string::npos) return std::nullopt;
    // relative_path() drops the leading slash, since appending an absolute path with / would
    // replace the folder.
    return Engine::Files::ReadText(_folder / std::filesystem::path(path).relative_path());
}

int LoopbackHttpServer::Requests(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto count = _requests.find(path);
    return count == _requests.end() ? 0 : count->second;
}

int LoopbackHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    int total = 0;
    for (const auto& [path, count] : _requests) total += count;
    return total;
}

} // namespace TestSupport
