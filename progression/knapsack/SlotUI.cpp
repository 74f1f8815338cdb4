/*
 * Draws one knapsack slot and passes its click on to the inventory. Awake looks the parts up among
 * the children, and a part that is not found stays null, so each later use tests it first. The
 * click handler is attached only while the slot is enabled.
 */
#include "progression/knapsack/SlotUI.h"

#include "engine/core/Transform.h"
#include "progression/knapsack/InventoryManager.h"

namespace Game::UI::Hud {

void SlotUI::Awake() {
    if (Engine::Ref<Engine::Transform> icon = transform().Find("Icon")) iconImage = icon->GetComponent<Engine::Image>();
    if (Engine::Ref<Engine::Transform> count = transform().Find("Count"))
        countText = count->GetComponent<Engine::Text>();
    if (Engine::Ref<Engine::Transform> select = transform().Find("SelectBG")) selectBG = &select->gameObject();
}

void SlotUI::OnEnable() {
    if (auto button = gameObject().GetComponent<Engine::Button>()) button->onClick += {this, &SlotUI::OnClick};
}

void SlotUI::OnDisable() {
    if (auto button = gameObject().GetComponent<Engine::Button>()) button->onClick -= {this, &SlotUI::OnClick};
}

void SlotUI::SetItem(const std::string& icon, int count) {
    if (iconImage) {
        iconImage->sprite = icon;
        iconImage->gameObject().SetActive(true);
    }
    if (countText) countText->text = std::to_string(count);
}

void SlotUI::Clear() {
    if (iconImage) {
        iconImage->sprite.clear();
        iconImage->gameObject().SetActive(false);
    }
    if (countText) countText->text.clear();
}

void SlotUI::SetSelectBg() {
    if (selectBG) selectBG->SetActive(false);
}

// The panel is hidden before it is shown for this slot, and the slot's own background is lit last,
// so that no deselection made along the way can switch it off again.
void SlotUI::OnClick() {
    Engine::Ref<InventoryManager> inventory = InventoryManager::Instance();
    if (!inventory) return;
    inventory->HideTooltip();
    inventory->ShowTooltip(slotIndex);
    if (selectBG) selectBG->SetActive(true);
}

} // namespace Game::UI::Hud
