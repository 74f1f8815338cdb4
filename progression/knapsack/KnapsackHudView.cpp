/*
 * Hides the item panel when the window's background is pressed, listening to that button only
 * while the view is enabled; the same press also rewrites the held-units text from the current
 * storage.
 */
#include "progression/knapsack/KnapsackHudView.h"

#include <string>

#include "progression/knapsack/InventoryManager.h"

namespace Game::UI::Hud {

void KnapsackHudView::OnEnable() {
    if (blankBtn) blankBtn->onClick += {this, &KnapsackHudView::OnClickBlank};
}

void KnapsackHudView::OnDisable() {
    if (blankBtn) blankBtn->onClick -= {this, &KnapsackHudView::OnClickBlank};
}

void KnapsackHudView::OnClickBlank() {
    if (const Config::KnapsackStorage* storage = InventoryManager::Storage(); storage && capacityCurText)
        capacityCurText->text = std::to_string(storage->capacityCur);
    if (Engine::Ref<InventoryManager> inventory = InventoryManager::Instance()) inventory->HideTooltip();
}

} // namespace Game::UI::Hud
