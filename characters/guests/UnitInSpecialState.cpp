/*
 * Creates a good in the guest's hands, moves it to the stock pad and flies it back, then books the
 * visit when it lands. Landing uses up stock, adds the fee to the venue's cash, saves it and
 * switches the guest to its walk, passing the good along. If the good cannot be made, the same
 * booking runs at once without one. The target's type selects the venue through overloads, so one
 * template serves both places.
 */
#include "characters/guests/UnitInSpecialState.h"

#include <string>
#include <type_traits>

#include "characters/common/UnitController.h"
#include "characters/common/UnitStaffView.h"
#include "characters/goods/InventoryController.h"
#include "characters/guests/UnitWalkToSpecialPlaceState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfireView.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkView.h"

namespace Game::Level::Unit {

namespace {

// The venue whose stock serves the target, its stock pad and its pool of goods.
struct StockVenue {
    // These pointers are borrowed, not owned. Each may be null, so test them one by one before
    // use.
    EntityModel* model = nullptr;
    int fee = 0;
    ItemStockPad* pad = nullptr;
    UI::Pool::ComponentPoolFactory* pool = nullptr;
};

// The unnamed pointer is never read; its type alone selects the overload at compile time.
StockVenue VenueOf(GameManager& manager, const HorseMewsController*) {
    HorseParkController* park = manager.HorsePark;
    if (!park) return {};
    return {park->Model.get(), park->Model->StayFee, park->Item,
            park->View ? park->View->HorseSaddlePool.Get() : nullptr};
}

StockVenue VenueOf(GameManager& manager, const BonfirePlaceController*) {
    BonfireController* yard = manager.Bonfire;
    if (!yard) return {};
    return {yard->Model.get(), yard->Model->StayFee, yard->Item,
            yard->View ? yard->View->BonfireWoodPool.Get() : nullptr};
}

void UseStock(ItemStockPad& pad, const HorseMewsController*) {
    pad.FireUseHorseSaddle();
}
void UseStock(ItemStockPad& pad, const BonfirePlaceController*) {
    pad.FireUseBonfireWood();
}

// When there is a horse park it alone decides, and the bonfire is asked only without one. A venue
// without a pad does not count as out of stock.
bool StockGone(const GameManager& manager) {
    if (manager.HorsePark) return manager.HorsePark->Item && !manager.HorsePark->Item->IsAvailable();
    return manager.Bonfire && manager.Bonfire->Item && !manager.Bonfire->Item->IsAvailable();
}

} // namespace

template <class T> UnitInSpecialState<T>::UnitInSpecialState(T* target) : Target(target) {}
// Defined here, where InventoryController is a complete type, because the unique_ptr needs that to
// delete the good.
template <class T> UnitInSpecialState<T>::~UnitInSpecialState() = default;

template <class T> void UnitInSpecialState<T>::Initialize() {
    const StockVenue venue = VenueOf(*_gameManager, Target);
    // The cast gives null for a missing view as well as for one of another type, and both lead to
    // the path without a good.
    auto* figure = dynamic_cast<UnitStaffView*>(_unit->View.Get());
    Engine::Transform* holder = figure ? figure->InventoryHolder.Get() : nullptr;
    const Engine::Template source = venue.pool ? venue.pool->InventoryTemplate() : Engine::Template{};
    Engine::Ref<InventoryView> view;
    if (holder && source.tree()) {
        if (holder->childCount() > 0) holder->SetLocalPosition(holder->GetChild(0).localPosition());
        holder->SetLocalEulerAngles({0.0f, 0.0f, 75.0f});
        if (Engine::Ref<Engine::GameObject> object = Engine::Instantiate(source, holder))
            view = object->GetComponent<InventoryView>();
    }
    if (!view) {
        // No hands or no good to make (a scene fault): the guest takes its good at once.
        OnCustomerGetInventory(nullptr);
        // The guest has already been switched to its walk, so nothing more may be set up here.
        return;
    }
    const ItemStockView* padView = venue.pad ? venue.pad->StockView() : nullptr;
    _good = std::make_unique<InventoryController>(
        view, padView ? padView->TargetInventory() : Config::InventoryType::None, *_unit->Context());
    // The good was created under the holder, so it is moved to the pad before Fly, which starts
    // from wherever it is.
    if (padView) view->SetPosition(padView->AimPosition());
    // Hooked up before the flight starts, so its end cannot be missed.
    _good->ON_FLY_END += {this, &UnitInSpecialState::OnCustomerGetInventory};
    _good->Fly(holder->position(), _inventoryFlyTime);
}

template <class T> void UnitInSpecialState<T>::Dispose() {
    // The test matters after a normal landing, when the good has been moved on and the pointer is
    // null.
    if (_good) _good->ON_FLY_END -= {this, &UnitInSpecialState::OnCustomerGetInventory};
}

template <class T> void UnitInSpecialState<T>::OnCustomerGetInventory(InventoryController*) {
    // The good lives on in the next state, so without this the end of a later flight would call
    // back here and charge the fee again.
    if (_good) _good->ON_FLY_END -= {this, &UnitInSpecialState::OnCustomerGetInventory};
    _unit->IsSpecialCustomer = true;
    const StockVenue venue = VenueOf(*_gameManager, Target);
    if (venue.pad) UseStock(*venue.pad, Target);
    if (venue.model) {
        // With 100 in cash and a fee of 20, the venue holds 120, and that new total is what gets
        // saved.
        venue.model->Cash += venue.fee;
        venue.model->SetChanged();
        _gameManager->Model->SavePlaceCash(venue.model->ID, venue.model->Cash);
    }
    // Everything below runs on this state after the switch: keep what it needs first.
    GameManager* manager = _gameManager;
    // Ownership of the good passes to the walking state, which gets null when none was made.
    _unit->SwitchToState(std::make_unique<UnitWalkToSpecialPlaceState<T>>(Target, std::move(_good)));
    // Asked after UseStock, so the visit just taken is already counted.
    if (StockGone(*manager))
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_WalkWayNoPlace, std::string());
}

// The template bodies are in this source file, so each target type needs a line here, along with
// its own VenueOf and UseStock overloads.
template class UnitInSpecialState<HorseMewsController>;
template class UnitInSpecialState<BonfirePlaceController>;

} // namespace Game::Level::Unit
