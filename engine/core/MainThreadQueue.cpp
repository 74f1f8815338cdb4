#include "engine/core/MainThreadQueue.h"

#include <utility>

namespace Engine {

std::mutex& MainThreadQueue::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThreadQueue::Items() {
    static std::vector<std::function<void()>> items;
    return items;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(Mutex());
    Items().push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Mutex());
        batch.swap(Items());
    }
    for (auto& work : batch) work();
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(Mutex());
    return Items().size();
}

} // namespace Engine
