/*
 * Hands out and tracks the places of a cash pile. A fixed pile asks FindEmptySlot for a position
 * and then gives it back to ReplaceElement with the pack; the VIP pile adds and removes loose
 * packs in a separate list.
 */
#include "places/common/ReplacementAlgorithm.h"

#include <algorithm>

namespace Game::Level {

namespace {
float DistanceSquared(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
} // namespace

ReplacementAlgorithm::ReplacementAlgorithm(int size, const std::vector<Engine::Vector3>& positions) {
    // A size of 12 with 8 positions makes 8 slots; a negative size makes none.
    const int count = std::min(size, static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i)
        elements.push_back(ReplaceableElement{positions[static_cast<std::size_t>(i)], nullptr, true});
}

ReplacementAlgorithm::ReplacementAlgorithm() : _isVipList(true) {}

// Does not reserve the slot: until ReplaceElement fills it, the next call answers the same
// position. With 3 slots all taken, two more calls both answer the third position and raise the
// extra count to 2.
Engine::Vector3 ReplacementAlgorithm::FindEmptySlot() {
    for (const ReplaceableElement& slot : elements)
        if (slot.IsEmpty) return slot.Position;
    ++_extraCash;
    return elements.empty() ? Engine::Vector3{} : elements.back().Position;
}

void ReplacementAlgorithm::ReplaceElement(Engine::Vector3 position, CashController* pack) {
    for (ReplaceableElement& slot : elements) {
        // Positions closer than 0.00001 units count as the same slot. A match is taken even when
        // the slot is full, so a pack sent to the last slot replaces the pointer held there.
        if (DistanceSquared(slot.Position, position) >= SameSlotDistanceSquared) continue;
        slot.Cash = pack;
        slot.IsEmpty = false;
        return;
    }
}

void ReplacementAlgorithm::AddElement(Engine::Vector3 position, CashController* pack) {
    vipElements.push_back(ReplaceableElement{position, pack, false});
}

void ReplacementAlgorithm::RemoveElement(const ReplaceableElement* element) {
    // Matches by address, not by content, so the pointer must come from GetVipElements and be
    // taken after the latest add or remove, since both can move the packs. Null matches nothing.
    const auto found = std::find_if(vipElements.begin(), vipElements.end(),
                                    [element](const ReplaceableElement& pack) { return &pack == element; });
    if (found != vipElements.end()) vipElements.erase(found);
}

} // namespace Game::Level
