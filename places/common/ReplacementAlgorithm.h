#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "places/common/ReplaceableElement.h"

namespace Game::Level {

// Keeps the places of a cash pile: a fixed array of slots in pack-position order, or (the VIP
// pile) a list of loose packs. Packs that arrive while every slot is taken are counted in
// ExtraCash and go to the last slot; the first slot collected carries them all.
class ReplacementAlgorithm {
public:
    // Squared distance under which a position names a slot.
    static constexpr float SameSlotDistanceSquared = 1e-10f;

    // `size` empty slots at the first `size` positions (fewer when the list is shorter).
    ReplacementAlgorithm(int size, const std::vector<Engine::Vector3>& positions);
    // An empty list of loose packs (the VIP pile).
    ReplacementAlgorithm();

    // The first empty slot's position; with none empty, the last slot's, counting one more
    // extra pack. A pile without slots answers the origin (and counts the pack).
    Engine::Vector3 FindEmptySlot();
    // The first slot at that position takes the pack; no slot there: nothing happens.
    void ReplaceElement(Engine::Vector3 position, CashController* pack);
    // Loose packs of the VIP pile.
    void AddElement(Engine::Vector3 position, CashController* pack);
    void RemoveElement(const ReplaceableElement* element);

    std::vector<ReplaceableElement>& GetElements() { return elements; }
    std::vector<ReplaceableElement>& GetVipElements() { return vipElements; }
    bool IsVipList() const { return _isVipList; }

    bool IsMax() const { return _extraCash != 0; }
    int ExtraCash() const { return _extraCash; }
    void SetExtraCash(int value) { _extraCash = value; }

private:
    std::vector<ReplaceableElement> elements;
    std::vector<ReplaceableElement> vipElements;
    int _extraCash = 0;
    bool _isVipList = false;
};

} // namespace Game::Level
