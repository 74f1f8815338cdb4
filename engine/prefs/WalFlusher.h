#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Engine {

// Takes the disk flush of committed preferences off the main thread. A commit writes its
// transaction into the store's write-ahead log at once, so from then on it survives the process
// being killed and every reader sees it; what it still lacks is the flush that makes it survive a
// power cut, and that flush (tens of milliseconds on a busy disk) would stall the frame. This
// thread flushes the log after each commit while the next frames run. The log checksums its
// frames, so a torn tail is dropped on opening and the store opens with the last whole commit.
class WalFlusher {
public:
    explicit WalFlusher(std::filesystem::path logFile);
    ~WalFlusher(); // flushes what was committed, then stops
    WalFlusher(const WalFlusher&) = delete;
    WalFlusher& operator=(const WalFlusher&) = delete;

    // A commit has been written: flush it soon.
    void Committed();
    // Returns once every commit made so far is flushed (a pause, a hotel switch and a quit wait).
    void WaitUntilFlushed();

private:
    void Run();
    void FlushLog() const;

    std::filesystem::path logFile_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable flushed_;
    std::uint64_t committed_ = 0;
    std::uint64_t flushedUpTo_ = 0;
    bool stopping_ = false;
    std::thread thread_; // last: starts after the state above exists
};

} // namespace Engine
