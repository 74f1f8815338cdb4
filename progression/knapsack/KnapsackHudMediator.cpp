/*
 * Fills the knapsack window and sells extra capacity for pearls. Showing it reads the price and
 * the step from the configuration, binds the buttons, builds a slot object for the saved slots and
 * then writes the texts. A purchase runs from the buy button through a confirmation dialog to a
 * callback that charges the model, raises the capacity and saves. The slot objects are shared with
 * InventoryManager through its SlotUIs list, which is refilled at each showing.
 */
#include "progression/knapsack/KnapsackHudMediator.h"

#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/WidgetBinding.h"
#include "progression/common/TextFormat.h"
#include "progression/knapsack/InventoryManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/AffirmHudMediator.h"

namespace Game::UI::Hud {

namespace {
const Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color kWhite = Engine::Color::white();
} // namespace

Injection::InjectFieldList KnapsackHudMediator::InjectFields() const {
    return Injection::Inject<&KnapsackHudMediator::_gameManager, &KnapsackHudMediator::_hudManager,
                             &KnapsackHudMediator::_gameConfig>();
}

void KnapsackHudMediator::Show() {
    // Both values are read before InitializeSlots, because its closing SetText prints them; a
    // purchase later charges and adds these same copies.
    cost = _gameConfig->KnapsackDilatationCost;
    count = _gameConfig->KnapsackDilatationCount;
    Connect(true);
    InitializeSlots();
}

// One flag drives both directions, so a button bound here for Show is also released by Hide.
void KnapsackHudMediator::Connect(bool on) {
    KnapsackHudView* view = View();
    if (view == nullptr) return;
    BindClick(view->buyBtn, on, this, &KnapsackHudMediator::OnClickBuy);
    BindClick(view->closeBtn, on, this, &KnapsackHudMediator::OnClickClose);
}

void KnapsackHudMediator::InitializeSlots() {
    KnapsackHudView* view = View();
    Engine::Ref<InventoryManager> inventory = InventoryManager::Instance();
    if (view == nullptr || !inventory) return;
    if (view->slotContainer) {
        // Runs backwards so that the indices still to visit stay valid if a destroyed child leaves
        // the container.
        for (int i = view->slotContainer->childCount() - 1; i >= 0; --i) {
            Engine::Transform& child = view->slotContainer->GetChild(i);
            // The template may stand in the container; it stays.
            if (!(view->slotTemplate && &child == &view->slotTemplate->transform()))
                Engine::SceneObject::Destroy(child.gameObject());
        }
    }
    // Emptied before the refill, or the list would go on holding the slots destroyed above.
    inventory->SlotUIs.clear();
    const Config::KnapsackStorage& storage = _gameManager->Model->KnapsackStorage();
    // Without a template the loop ends at once: the list stays empty, but the texts are still
    // written.
    for (size_t i = 0; i < storage.Slots.size() && view->slotTemplate; ++i) {
        Engine::Ref<SlotUI> slot = Engine::Instantiate(view->slotTemplate, view->slotContainer.Get());
        if (!slot) continue;
        // Switched on explicitly, so that a template kept inactive still yields visible slots.
        slot->gameObject().SetActive(true);
        slot->slotIndex = static_cast<int>(i);
        inventory->SlotUIs.push_back(slot);
        inventory->UpdateSlot(static_cast<int>(i), &storage.Slots[i]);
    }
    SetText();
}

void KnapsackHudMediator::SetText() {
    KnapsackHudView* view = View();
    if (view == nullptr) return;
    const Domain::GameModel& model = *_gameManager->Model;
    const Config::KnapsackStorage& storage = _gameManager->Model->KnapsackStorage();
    if (view->capacityCurText) {
        view->capacityCurText->text = std::to_string(storage.capacityCur);
        // Red only above the capacity: 50 of 50 stays white, 51 of 50 turns red.
        view->capacityCurText->color = storage.capacityCur > storage.capacityMax ? kRed : kWhite;
    }
    if (view->capacityMaxText) view->capacityMaxText->text = "/" + std::to_string(storage.capacityMax);
    if (view->capacityAddText) view->capacityAddText->text = TextFormat::Format("+{0}容量", {std::to_string(count)});
    if (view->capacityCostText) {
        view->capacityCostText->text = std::to_string(cost);
        // With a cost of 100, a balance of 99 shows red and 100 shows white.
        view->capacityCostText->color = model.Pearl() < cost ? kRed : kWhite;
    }
}

void KnapsackHudMediator::OnClickBuy() {
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (!hub.IsMoneyDeficit(Config::AwardType::Pearl, cost, true)) return; // its toast is shown
    auto* dialog = _hudManager->ShowAdditional<AffirmHudMediator<std::string>>();
    if (dialog == nullptr) return;
    dialog->SetAffirmData(std::string(), [this](bool confirmed, const std::string&) { BuySucCallback(confirmed); },
                          false);
}

void KnapsackHudMediator::BuySucCallback(bool confirmed) {
    if (!confirmed) return;
    Domain::GameModel& model = *_gameManager->Model;
    // The pearls may have gone while the dialog was open: the balance is asked again.
    if (model.Pearl() < cost) {
        LoadResourceController::GetInstance().OnCommonHintClick(PearlShortfall);
        SetText();
        return;
    }
    // The save comes last so that it covers both the lower balance and the higher capacity. With
    // 300 pearls, a cost of 100, a count of 10 and a capacity of 50, the model ends at 200 pearls
    // and a capacity of 60.
    model.SetPearl(model.Pearl() - cost);
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_DateMesage, &model);
    model.KnapsackStorage().capacityMax += count;
    model.Save();
    SetText();
}

void KnapsackHudMediator::OnClickClose() {
    if (Engine::Ref<InventoryManager> inventory = InventoryManager::Instance()) inventory->HideTooltip();
    _hudManager->HideAdditional<KnapsackHudMediator>();
}

// Releases the buttons only; the slot objects stay until the next InitializeSlots clears them.
void KnapsackHudMediator::Hide() {
    Connect(false);
}

} // namespace Game::UI::Hud
