/*
 * Serves guests at the counter and turns finished services into cash on the bar's pile. An arrival
 * event loads the counter pad with the serving time and registers it. The time runs out through
 * the player or, with a hired bartender, through OnTick, and both ways end in OnItemFinished,
 * which collects the fee and sends a guest out. _unit links the steps: it is set on arrival and
 * cleared at the end or on disposal.
 */
#include "places/bar/BarPurchasedState.h"

#include <any>
#include <memory>

#include "characters/common/UnitController.h"
#include "characters/common/WaiterUnitView.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "places/bar/BarController.h"
#include "places/bar/BarView.h"
#include "places/common/FeeWithTip.h"
#include "places/common/ItemBartenderController.h"
#include "places/common/WaiterController.h"
#include "places/venue/VenueQueue.h"

namespace Game::Level::Bar::BarStates {

using Config::ConstConfig;
using Events::EventManager;

Injection::InjectFieldList BarPurchasedState::InjectFields() const {
    return Injection::Inject<&BarPurchasedState::_levelView, &BarPurchasedState::_timer>(BarState::InjectFields());
}

void BarPurchasedState::Initialize() {
    BarView& view = *_bar->View;
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(true);
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    view.HideWallsHiddenState();
    _active = true;
    // A payload of another type gives a null cast and is ignored.
    EventManager::Instance().onEvent(ConstConfig::Event_UnitArrivedBar, this, [this](const std::any& payload) {
        if (auto* const* unit = std::any_cast<UnitController*>(&payload)) OnUnitArrived(*unit);
    });
    _timer->TICK() += {this, &BarPurchasedState::OnTick};
}

void BarPurchasedState::Dispose() {
    if (!_active) return;
    _active = false;
    EventManager::Instance().offEvent(ConstConfig::Event_UnitArrivedBar, this);
    _timer->TICK() -= {this, &BarPurchasedState::OnTick};
    // The pad belongs to the controller and outlives this state, so a service cut short must take
    // its handler and registration off here.
    if (ItemBartenderController* pad = _bar->Item()) {
        pad->ITEM_FINISHED -= {this, &BarPurchasedState::OnItemFinished};
        _gameManager->RemoveItem(pad);
    }
    _unit = nullptr;
}

// A missing waiter counts as not hired; OnItemFinished relies on this before it uses the Waiter
// pointer.
bool BarPurchasedState::IsBartenderHired() const {
    const WaiterController* waiter = _gameManager->Waiter;
    return waiter != nullptr && waiter->Model->IsPurchased;
}

void BarPurchasedState::OnUnitArrived(UnitController* unit) {
    ItemBartenderController* pad = _bar->Item();
    if (!_active || !unit || !pad || _unit) return;
    _unit = unit;
    ItemModel& progress = pad->Model();
    // Both values start at the full time and OnTick lowers just Duration: with a serving time of
    // 3, one second later they are 2 and 3.
    progress.Duration = _bar->Model->UnitProceedTime;
    progress.DurationNominal = _bar->Model->UnitProceedTime;
    progress.SetChanged();
    // Subscribing goes together with registering, so a pad that is already registered does not get
    // the handler twice.
    if (!_gameManager->ContainsItem(pad)) {
        pad->ITEM_FINISHED += {this, &BarPurchasedState::OnItemFinished};
        _gameManager->AddItem(pad, true);
    }
    if (IsBartenderHired()) EventManager::Instance().dispacthEvent(ConstConfig::Event_Ani_Waiter, ItemType::Bartender);
}

void BarPurchasedState::OnTick() {
    ItemBartenderController* pad = _bar->Item();
    if (!_active || !_unit || !pad || !IsBartenderHired()) return;
    ItemModel& progress = pad->Model();
    progress.Duration -= _timer->DeltaTime();
    progress.SetChanged();
    // With 0.02 left and a frame of 0.03, Duration falls to -0.01 and the service ends in this
    // frame.
    if (progress.Duration <= 0.0f) pad->FireItemFinished();
}

void BarPurchasedState::OnItemFinished(ItemController* pad) {
    if (!_active) return;
    pad->ITEM_FINISHED -= {this, &BarPurchasedState::OnItemFinished};
    if (IsBartenderHired())
        if (WaiterUnitView* figure = _gameManager->Waiter->UnitView()) figure->Idle(0);
    // The pad is removed and _unit cleared before the queue moves, so an arrival during that move
    // can start a new service with a fresh subscription.
    _gameManager->RemoveItem(pad);
    _unit = nullptr;

    // The first idle guest of the queue pays and leaves; the queue closes up behind it.
    if (!Venue::VenueQueue::SendFirstIdleGuest(_bar->Line, [this](UnitController& unit) { SendCustomerOut(unit); }))
        return;
    // Reached once a guest has been sent out; a service that finds no idle guest earns nothing.
    BarModel& model = *_bar->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    model.Cash += FeeWithTip(model.BarFee, saved.PersonPowerAndPifuStorage().addition_Tip);
    model.SetChanged();
    // Saves the new total, not the fee: a pile of 40 and a fee with tip of 12 store 52.
    saved.SavePlaceCash(model.ID, model.Cash);
}

void BarPurchasedState::SendCustomerOut(UnitController& unit) {
    unit.IsBarCustomer = true;
    // Without an exit point the guest's target is its own position, and without a view the zero
    // vector.
    const Engine::Ref<Engine::Transform> exit = _levelView ? _levelView->UnitRemovePoint() : nullptr;
    const Engine::Vector3 to = exit ? exit->position() : (unit.View ? unit.View->Position() : Engine::Vector3{});
    unit.SwitchToState(std::make_unique<Unit::UnitWalkToRemoveState>(to));
}

} // namespace Game::Level::Bar::BarStates
