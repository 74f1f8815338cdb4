// The memory behaviours live in: slots of every size stay apart and keep their contents while
// others come and go.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BehaviourStorage.h"

namespace {

using Engine::BehaviourStorage;

struct Block {
    unsigned char* memory;
    std::size_t size;
    unsigned char fill;
};

Block Take(std::size_t size, unsigned char fill) {
    auto* memory = static_cast<unsigned char*>(BehaviourStorage::Allocate(size));
    std::memset(memory, fill, size);
    return {memory, size, fill};
}

bool Intact(const Block& block) {
    return std::all_of(block.memory, block.memory + block.size,
                       [&](unsigned char b) { return b == block.fill; });
}

// Sizes around the slot steps, a slab's worth of one size and the largest pooled size and past it.
const std::size_t kSizes[] = {1, 8, 24, 56, 60, 64, 72, 200, 1000, 1024, 1025, 5000};

TEST(BehaviourStorage, BlocksOfEverySizeKeepTheirBytesWhileOthersAreFreedAndTakenAgain) {
    std::mt19937 random(11);
    std::vector<Block> live;
    unsigned char fill = 1;
    for (int round = 0; round < 1200; ++round) {
        for (std::size_t size : kSizes)
            live.push_back(Take(size, fill++));
    }
    for (const Block& block : live) {
        ASSERT_TRUE(Intact(block)) << "size " << block.size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % 8, 0u) << "size " << block.size;
    }
    // Free half in a random order and take as many again: the new ones land in the freed slots.
    std::shuffle(live.begin(), live.end(), random);
    const std::size_t half = live.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        BehaviourStorage::Free(live[i].memory, live[i].size);
    live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(half));
    for (int round = 0; round < 600; ++round) {
        for (std::size_t size : kSizes)
            live.push_back(Take(size, fill++));
    }
    for (const Block& block : live)
        ASSERT_TRUE(Intact(block)) << "size " << block.size;
    for (const Block& block : live)
        BehaviourStorage::Free(block.memory, block.size);
}

} // namespace
