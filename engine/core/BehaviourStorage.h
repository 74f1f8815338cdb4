#pragma once

#include <cstddef>

namespace Engine {

// Where behaviours live in memory. The frame loop calls every behaviour on a frame list once
// per frame, in creation order; from the general heap each one sits apart, between its game
// object, its transform and their strings, so that walk jumps across megabytes. Here behaviours
// of one size (in practice: of one type) are cut from shared slabs, one after the other in the
// order they are made, and a freed slot is handed to the next behaviour of that size. The walk
// then reads a few hundred kilobytes in nearly sequential order.
//
// Process-wide and main-thread only, like the object table every scene object registers in: a
// behaviour is built before it joins a world (AddComponent, the scene registry) and a world never
// moves its behaviours, so slabs need no owner but this. Slabs are kept for reuse until the
// process ends; the storage itself is never destroyed, so a behaviour freed during static
// destruction still has somewhere to go. Sizes above kLargestPooled and over-aligned types use the
// general heap. Under the address sanitizer everything uses the general heap, so a use after free
// of a behaviour is still caught.
class BehaviourStorage {
public:
    static constexpr std::size_t kLargestPooled = 1024;
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    static void* Allocate(std::size_t size);
    // size: what Allocate was asked for (the sized delete of the behaviour's own type).
    static void Free(void* memory, std::size_t size) noexcept;
};

} // namespace Engine
