/*
 * Gives objects handles made of a slot index and a generation, so that a handle outliving its
 * object can be told from one to the slot's next occupant. Register takes a free slot before it
 * grows the table; Release empties the slot and raises its generation.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
namespace {

struct TableState {
    std::vector<ObjectTable::Slot> slots{ObjectTable::Slot{}}; // slot 0 stays empty: the null handle
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

TableState& State() {
    static TableState state;
    return state;
}

} // namespace

ObjectHandle ObjectTable::Register(SceneObject* object) {
    TableState& state = State();
    std::uint32_t index = 0;
    if (!state.freeSlots.empty()) {
        index = state.freeSlots.back();
        state.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(state.slots.size());
        state.slots.push_back(Slot{});
        slots_ = state.slots.data(); // the vector may have moved
        slotCount_ = static_cast<std::uint32_t>(state.slots.size());
    }
    state.slots[index].object = object;
    ++state.live;
    return {index, state.slots[index].generation};
}

void ObjectTable::Release(ObjectHandle handle) {
    TableState& state = State();
    if (handle.index == 0 || handle.index >= state.slots.size()) return;
    Slot& slot = state.slots[handle.index];
    // A stale or repeated release stops here. Slot 5 released at generation 3 moves to 4, so a
    // second release of {5, 3} no longer matches and cannot put the slot on the free list twice.
    if (slot.generation != handle.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Generation 0 is skipped so a default handle never matches a live slot.
    if (++slot.generation == 0) slot.generation = 1;
    state.freeSlots.push_back(handle.index);
    --state.live;
}

std::size_t ObjectTable::LiveCount() {
    return State().live;
}

} // namespace Engine
