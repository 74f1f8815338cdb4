/*
 * Hands out tween memory from one free list per block size. Allocate pops the head of a list and
 * Grow refills an empty one by a chunk; Delete runs the destructor and passes the block to Free,
 * which puts it back at the head.
 */
#include "engine/tween/TweenPool.h"

#include "engine/tween/Tween.h"

namespace Engine {

TweenPool::~TweenPool() = default;

void* TweenPool::Allocate(std::size_t size) {
    // Rounds up to whole steps of 32 bytes: a size of 100 gives (100 + 31) / 32 = 3 with 131 / 32
    // truncated to 4, so the block holds 128.
    const auto sizeClass = static_cast<std::uint32_t>((size + kSizeStep - 1) / kSizeStep);
    if (sizeClass >= classes_.size()) classes_.resize(sizeClass + 1);
    if (!classes_[sizeClass].free) Grow(sizeClass);
    SizeClass& blocks = classes_[sizeClass];
    FreeBlock* block = blocks.free;
    blocks.free = block->next;
    --blocks.freeCount;
    return block;
}

void TweenPool::Free(void* block) {
    Header& header = HeaderOf(block);
    if (++header.serial == 0) header.serial = 1; // every handle made before no longer matches
    SizeClass& blocks = classes_[header.sizeClass];
    // The link overwrites the dead tween's first bytes; the header in front keeps its new serial.
    blocks.free = ::new (block) FreeBlock{blocks.free};
    ++blocks.freeCount;
}

void TweenPool::Grow(std::uint32_t sizeClass) {
    const std::size_t stride = sizeof(Header) + sizeClass * kSizeStep;
    auto* chunk = static_cast<std::byte*>(::operator new(stride * kBlocksPerChunk, std::align_val_t{kAlignment}));
    chunks_.emplace_back(chunk);
    SizeClass& blocks = classes_[sizeClass];
    // Linked last block first, so the chunk is handed out in address order.
    for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
        std::byte* at = chunk + i * stride;
        ::new (at) Header{this, 1, sizeClass};
        blocks.free = ::new (at + sizeof(Header)) FreeBlock{blocks.free};
    }
    blocks.freeCount += kBlocksPerChunk;
    blocks_ += kBlocksPerChunk;
}

void TweenPool::Delete(Tween* tween) {
    if (!tween) return;
    void* block = tween; // a pool's tween starts at its block (checked when it was made)
    // Read before the destructor runs, while the pointer still names a live tween.
    TweenPool* pool = HeaderOf(block).pool;
    tween->~Tween();
    pool->Free(block);
}

std::size_t TweenPool::FreeCount() const {
    std::size_t free = 0;
    for (const SizeClass& blocks : classes_)
        free += blocks.freeCount;
    return free;
}

} // namespace Engine
