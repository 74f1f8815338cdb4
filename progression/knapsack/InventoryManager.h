#pragma once

#include <vector>

#include "data/model/InventorySlot.h"
#include "data/model/KnapsackStorage.h"
#include "engine/core/Ref.h"
#include "framework/core/PersistentSceneSingleton.h"
#include "progression/knapsack/SlotUI.h"

namespace Game::UI::Hud {

// The knapsack's operations on the played model's record, and the slot widgets of the open
// window (index = slot index). Made on first use and kept for the whole run.
class InventoryManager : public Game::PersistentSceneSingleton<InventoryManager> {
public:
    std::vector<Engine::Ref<SlotUI>> SlotUIs;

    // A slot without an item (a sold-out slot keeps its item and is not empty).
    static bool IsEmpty(const Config::InventorySlot& slot);
    // The played model's knapsack; null between levels.
    static Config::KnapsackStorage* Storage();

    Config::InventorySlot* GetSlot(int index) const;
    void UpdateSlot(int index, const Config::InventorySlot* slot);
    void OnInventoryChanged(int index);
    // Takes `count` units out of the slot: the count stops at 0 and the units held drop by what
    // actually left the slot.
    void RemoveItem(int index, int count);
    void ShowTooltip(int index);
    void HideTooltip();
};

} // namespace Game::UI::Hud
