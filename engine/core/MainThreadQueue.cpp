/*
 * Hands work from the posting threads to the one that calls Drain, through a mutex-guarded vector.
 * Post appends under the lock; Drain swaps the whole vector out and then runs the batch in order
 * with the lock released.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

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
        // Work that calls Post while it runs would deadlock on the non-recursive mutex if the lock
        // were still held.
        batch.swap(Items());
    }
    // One failing completion must not lose the others: log it and go on.
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Exception(std::string("main-thread work: ") + error.what());
        } catch (...) {
            Log::Exception("main-thread work: unknown exception");
        }
    }
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(Mutex());
    return Items().size();
}

} // namespace Engine
