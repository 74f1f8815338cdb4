#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Completions from worker threads (web requests, delays) are posted here and run
// on the main thread by the frame loop, once per frame, in posting order.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted before the call; work posted while draining runs next frame.
    static void Drain();
    static std::size_t Pending();

private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Items();
};

} // namespace Engine
