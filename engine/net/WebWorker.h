#pragma once

#include <atomic>

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

typedef void CURLM; // libcurl's own declaration of its multi handle

namespace Engine {

struct WebRequestState;

// The one thread that runs every GET, all at once through libcurl's multi interface.
// Finished transfers post their result to MainThreadQueue. Started on the first
// request; Stop() cancels what is in flight and joins.
class WebWorker {
public:
    static WebWorker& Instance();

    // Starts the thread when it is not running; returns the current epoch.
    std::uint64_t Start(std::shared_ptr<WebRequestState> request);
    void Cancel(const std::shared_ptr<WebRequestState>& request);
    void Stop();
    // Completions carry the epoch they were sent in; one from before a Stop() is dropped.
    std::uint64_t Epoch() const;
    // Requests sent whose result is not yet on the main-thread queue.
    int InFlight() const { return inFlight_.load(); }

    ~WebWorker();

private:
    WebWorker() = default;
    void Run();
    void Wake();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<WebRequestState>> incoming_;
    std::vector<std::shared_ptr<WebRequestState>> cancels_;
    bool stopping_ = false;
    CURLM* multi_ = nullptr; // made before the thread starts, cleaned up after it is joined
    std::uint64_t epoch_ = 1;
    std::atomic<int> inFlight_{0};
    std::thread thread_;
};

} // namespace Engine
