/*
 * Shows the item of a clicked slot and lets the player pick how many units to sell. Show stores
 * the slot's index and resets the number, minus and plus move it between zero and the held count,
 * and a confirmed sale passes index and number to InventoryManager for removal. The slot record is
 * looked up again through CurrentSlot instead of being kept between clicks.
 */
#include "progression/knapsack/TooltipSystem.h"

#include <string>

#include "progression/common/TextFormat.h"
#include "progression/knapsack/InventoryManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudMediator.h"

namespace Game::UI::Hud {

void TooltipSystem::Awake() {
    if (Instance && Instance.Get() != this) {
        Engine::SceneObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    if (tooltipPanel) tooltipPanel->SetActive(false);
}

void TooltipSystem::OnDestroy() {
    // A surplus instance destroyed by Awake also comes through here and must leave the registered
    // one in place.
    if (Instance.Get() == this) Instance = nullptr;
}

void TooltipSystem::OnEnable() {
    if (minusButton) minusButton->onClick += {this, &TooltipSystem::OnClickBtn1};
    if (plusButton) plusButton->onClick += {this, &TooltipSystem::OnClickBtn2};
    if (sellButton) sellButton->onClick += {this, &TooltipSystem::OnClickSell};
}

void TooltipSystem::OnDisable() {
    if (minusButton) minusButton->onClick -= {this, &TooltipSystem::OnClickBtn1};
    if (plusButton) plusButton->onClick -= {this, &TooltipSystem::OnClickBtn2};
    if (sellButton) sellButton->onClick -= {this, &TooltipSystem::OnClickSell};
}

void TooltipSystem::Show(int slotIndex) {
    _slotIndex = slotIndex;
    // Starts again from zero, so a number picked for one slot does not carry over to the next.
    _sellCount = 0;
    if (tooltipPanel) tooltipPanel->SetActive(true);
    ShowSellCount();
    if (CurrentSlot() != nullptr) {
        if (sellImage) sellImage->sprite = _slot->item.icon;
        if (itemNameText) itemNameText->text = _slot->item.itemName;
        if (itemDescriptionText) itemDescriptionText->text = _slot->item.itemDesc;
    }
    if (sellCashImage)
        if (auto cash = LoadResourceController::GetInstance().GetMoneyIcon(Config::AwardType::Cash, 0))
            sellCashImage->sprite = cash->path;
}

void TooltipSystem::Hide() {
    if (tooltipPanel) tooltipPanel->SetActive(false);
}

void TooltipSystem::ShowSellCount() {
    const std::string count = std::to_string(_sellCount);
    if (sellText) sellText->text = count;
    if (sellCashText) sellCashText->text = count;
}

void TooltipSystem::OnClickBtn1() {
    if (_sellCount <= 0) return;
    --_sellCount;
    ShowSellCount();
}

// Refreshes _slot as well as returning it: callers test the result and then read _slot, so the
// call has to come first. Without an inventory the result is null.
Config::InventorySlot* TooltipSystem::CurrentSlot() {
    // Read again at each use: the record belongs to the played model, which a hotel switch replaces.
    Engine::Ref<InventoryManager> inventory = InventoryManager::Instance();
    _slot = inventory ? inventory->GetSlot(_slotIndex) : nullptr;
    return _slot;
}

void TooltipSystem::OnClickBtn2() {
    // With 5 units held, the fifth press reaches 5 and a sixth changes nothing.
    if (CurrentSlot() == nullptr || _sellCount >= _slot->count) return;
    ++_sellCount;
    ShowSellCount();
}

void TooltipSystem::OnClickSell() {
    if (CurrentSlot() == nullptr || _sellCount == 0) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    auto* dialog = hub.OpenWindow<AffirmHudMediator<std::string>>();
    if (dialog == nullptr) return;
    const std::string question = TextFormat::Format(SellQuestion, {std::to_string(_sellCount), _slot->item.itemName});
    // The callback holds a Ref and tests it, since the answer may come after the panel is gone.
    Engine::Ref<TooltipSystem> self(this);
    dialog->SetAffirmData(question, [self](bool confirmed, const std::string&) {
        if (self) self->SellSucCallback(confirmed);
    }, false, SellTitle, question);
}

void TooltipSystem::SellSucCallback(bool confirmed) {
    if (!confirmed) return;
    // Copied before the reset, which would otherwise make the removal ask for zero units.
    const int sold = _sellCount;
    _sellCount = 0;
    ShowSellCount();
    if (Engine::Ref<InventoryManager> inventory = InventoryManager::Instance()) inventory->RemoveItem(_slotIndex, sold);
}

} // namespace Game::UI::Hud
