#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

class Tween;

// The memory of a tween manager's tweens. Every tween lives in a block of its size class, and a
// block freed by one tween is taken by the next of that size: a coin's flight makes a sequence
// and two to four tweens, hundreds of times a second, and none of them reaches the heap once
// the pool has grown to the game's busiest moment.
//
// Each block carries a serial in a header in front of the tween. It changes whenever the tween
// living there is destroyed, so a handle (the tween's address and the serial it was made with)
// tells a live tween from a gone one with one read, and without keeping anything alive. Blocks
// are never given back while the pool lives, so that read is always of live memory.
// Tweens belong to the main thread: nothing here is atomic.
class TweenPool {
public:
    TweenPool() = default;
    // Gives the blocks back; every tween made here must be gone by then.
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A new tween in a block of this pool. Its owners count it (TweenPtr); the last one gone
    // destroys it and frees the block.
    template <class T, class... Args>
    requires std::derived_from<T, Tween>
    T* New(Args&&... args) {
        static_assert(alignof(T) <= kAlignment, "a tween is aligned to at most 16 bytes");
        void* memory = Allocate(sizeof(T));
        T* tween = nullptr;
        try {
            tween = ::new (memory) T(std::forward<Args>(args)...);
        } catch (...) {
            Free(memory);
            throw;
        }
        // The header sits in front of the block, where every Tween* of it must point.
        if (static_cast<void*>(static_cast<Tween*>(tween)) != memory) {
            Destroy(tween);
            throw std::logic_error("TweenPool: a tween type must start with its Tween base");
        }
        return tween;
    }

    // Destroys a tween made by a pool and keeps its block for the next tween of its size.
    static void Delete(Tween* tween);
    // The serial of the block a tween made by a pool lives (or lived) in.
    static std::uint32_t SerialOf(const Tween* tween) { return HeaderOf(tween).serial; }

    // Blocks made so far and blocks free now, over all sizes (for tests and benchmarks).
    std::size_t BlockCount() const { return blocks_; }
    std::size_t FreeCount() const;

private:
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kSizeStep = 32;     // block sizes are multiples of this
    static constexpr std::size_t kBlocksPerChunk = 32;

    struct alignas(kAlignment) Header {
        TweenPool* pool;
        std::uint32_t serial; // never 0: a handle with serial 0 is empty
        std::uint32_t sizeClass;
    };
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::size_t freeCount = 0;
    };
    struct ChunkDeleter {
        void operator()(std::byte* chunk) const { ::operator delete(chunk, std::align_val_t{kAlignment}); }
    };

    static Header& HeaderOf(const void* block) {
        return *reinterpret_cast<Header*>(const_cast<std::byte*>(static_cast<const std::byte*>(block)) -
                                          sizeof(Header));
    }
    template <class T> static void Destroy(T* tween) {
        void* memory = tween;
        tween->~T();
        HeaderOf(memory).pool->Free(memory);
    }

    void* Allocate(std::size_t size);
    void Free(void* block);
    void Grow(std::uint32_t sizeClass);

    std::vector<SizeClass> classes_;
    std::vector<std::unique_ptr<std::byte[], ChunkDeleter>> chunks_;
    std::size_t blocks_ = 0;
};

} // namespace Engine
