#include "engine/core/BehaviourStorage.h"

#include <memory>
#include <new>
#include <vector>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace Engine {
namespace {

// Memory checkers see a use after free only in memory the general heap hands out, so under the
// address sanitizer or valgrind every behaviour comes from there.
bool UnderMemoryChecker() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(RUNNING_ON_VALGRIND)
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

// Decided once: every block is freed the way it was taken.
bool Pooling() {
    static const bool pooling = !UnderMemoryChecker();
    return pooling;
}

constexpr std::size_t kGranule = 8; // slot sizes step by this; behaviours are 8-aligned
constexpr std::size_t kClassCount = BehaviourStorage::kLargestPooled / kGranule;
// Slabs start on a cache line, so a behaviour of 64 bytes fills exactly one.
constexpr std::align_val_t kSlabAlignment{64};

struct FreeSlot {
    FreeSlot* next;
};

// The slots of one size: freed ones first (most recently freed first), then the unused tail of
// the newest slab.
struct SizeClass {
    FreeSlot* freed = nullptr;
    std::byte* unused = nullptr;
    std::byte* unusedEnd = nullptr;
};

struct SlabRelease {
    void operator()(std::byte* slab) const { ::operator delete(slab, kSlabAlignment); }
};

struct Storage {
    SizeClass classes[kClassCount];
    std::vector<std::unique_ptr<std::byte, SlabRelease>> slabs;
};

Storage& TheStorage() {
    static Storage* const storage = new Storage; // never destroyed: see the header
    return *storage;
}

std::size_t SlotSize(std::size_t size) {
    return (size + kGranule - 1) / kGranule * kGranule;
}

bool IsPooled(std::size_t size) {
    return size > 0 && size <= BehaviourStorage::kLargestPooled && Pooling();
}

void* TakeSlot(Storage& storage, std::size_t slotSize) {
    SizeClass& sizeClass = storage.classes[slotSize / kGranule - 1];
    if (FreeSlot* slot = sizeClass.freed) {
        sizeClass.freed = slot->next;
        return slot;
    }
    if (sizeClass.unused == sizeClass.unusedEnd) {
        auto* slab = static_cast<std::byte*>(::operator new(BehaviourStorage::kSlabBytes, kSlabAlignment));
        storage.slabs.emplace_back(slab);
        sizeClass.unused = slab;
        sizeClass.unusedEnd = slab + BehaviourStorage::kSlabBytes / slotSize * slotSize;
    }
    void* slot = sizeClass.unused;
    sizeClass.unused += slotSize;
    return slot;
}

} // namespace

void* BehaviourStorage::Allocate(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    return TakeSlot(TheStorage(), SlotSize(size));
}

void BehaviourStorage::Free(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) return;
    if (!IsPooled(size)) {
        ::operator delete(memory);
        return;
    }
    SizeClass& sizeClass = TheStorage().classes[SlotSize(size) / kGranule - 1];
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = sizeClass.freed;
    sizeClass.freed = slot;
}

} // namespace Engine
