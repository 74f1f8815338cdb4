/*
 * Reads and changes the knapsack slots of the current model and keeps the slot widgets in step
 * with them. Storage looks the model up on each call, and GetSlot gives null for a missing model
 * or a bad index. A removal ends in OnInventoryChanged, which redraws the slot and saves.
 */
#include "progression/knapsack/InventoryManager.h"

#include <algorithm>

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "progression/knapsack/TooltipSystem.h"
#include "services/LoadResourceController.h"

namespace Game::UI::Hud {

bool InventoryManager::IsEmpty(const Config::InventorySlot& slot) {
    return slot.item.itemId == 0 && slot.item.itemName.empty() && slot.item.icon.empty();
}

Config::KnapsackStorage* InventoryManager::Storage() {
    GameManager* manager = LoadResourceController::GetInstance().mGameManager;
    return manager != nullptr && manager->Model ? &manager->Model->KnapsackStorage() : nullptr;
}

// The pointer leads into the Slots vector, so use it at once and do not keep it across a resize.
Config::InventorySlot* InventoryManager::GetSlot(int index) const {
    Config::KnapsackStorage* storage = Storage();
    if (storage == nullptr || index < 0 || index >= static_cast<int>(storage->Slots.size())) return nullptr;
    return &storage->Slots[static_cast<size_t>(index)];
}

void InventoryManager::UpdateSlot(int index, const Config::InventorySlot* slot) {
    // The record may have more slots than there are widgets; a slot without a widget is simply not
    // drawn.
    if (index < 0 || index >= static_cast<int>(SlotUIs.size()) || !SlotUIs[static_cast<size_t>(index)]) return;
    SlotUI& widget = *SlotUIs[static_cast<size_t>(index)];
    if (slot == nullptr || IsEmpty(*slot))
        widget.Clear();
    else
        widget.SetItem(slot->item.icon, slot->count);
}

void InventoryManager::OnInventoryChanged(int index) {
    UpdateSlot(index, GetSlot(index));
    if (GameManager* manager = LoadResourceController::GetInstance().mGameManager) manager->Model->Save();
}

void InventoryManager::RemoveItem(int index, int count) {
    Config::InventorySlot* slot = GetSlot(index);
    if (slot == nullptr || count <= 0) return;
    // Asking for 5 from a slot of 3 takes 3, so `capacityCur` also drops by 3. Storage needs no
    // null check below, as GetSlot has just found the slot in it.
    const int taken = std::min(count, slot->count);
    Storage()->capacityCur -= taken;
    slot->count -= taken;
    OnInventoryChanged(index);
}

void InventoryManager::ShowTooltip(int index) {
    const Config::InventorySlot* slot = GetSlot(index);
    if (slot != nullptr && !IsEmpty(*slot) && TooltipSystem::Instance) TooltipSystem::Instance->Show(index);
    // Runs for every widget, even when the slot was empty and no tooltip was shown.
    for (const Engine::Ref<SlotUI>& widget : SlotUIs)
        if (widget) widget->SetSelectBg();
}

void InventoryManager::HideTooltip() {
    if (TooltipSystem::Instance) TooltipSystem::Instance->Hide();
}

} // namespace Game::UI::Hud
