#include "engine/prefs/WalFlusher.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

WalFlusher::WalFlusher(std::filesystem::path logFile) : logFile_(std::move(logFile)), thread_([this] { Run(); }) {}

WalFlusher::~WalFlusher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalFlusher::Committed() {
    {
        std::lock_guard lock(mutex_);
        ++committed_;
    }
    wake_.notify_one();
}

void WalFlusher::WaitUntilFlushed() {
    std::unique_lock lock(mutex_);
    const std::uint64_t wanted = committed_;
    flushed_.wait(lock, [&] { return flushedUpTo_ >= wanted; });
}

void WalFlusher::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || flushedUpTo_ < committed_; });
        if (flushedUpTo_ < committed_) {
            // Everything written before this point is covered by the flush below.
            const std::uint64_t target = committed_;
            lock.unlock();
            FlushLog();
            lock.lock();
            flushedUpTo_ = target;
            flushed_.notify_all();
            continue;
        }
        if (stopping_) return;
    }
}

// The log and its folder (the log's name must be on disk too, the first time it is made). A log
// that is gone was checkpointed into the database and removed by SQLite, which flushed it then.
void WalFlusher::FlushLog() const {
    const std::filesystem::path folder = logFile_.has_parent_path() ? logFile_.parent_path() : ".";
    for (const std::filesystem::path& path : {logFile_, folder}) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) continue;
        ::fdatasync(descriptor);
        ::close(descriptor);
    }
}

} // namespace Engine
