/*
 * Takes the table for the guest, seats it, draws its order and then waits for the event that ends
 * the meal. The listener is registered before the order is offered, so an end raised at any time
 * after that is heard. Both Dispose and the end of the meal drop the listener, and the flag lets
 * that happen only once.
 */
#include "characters/guests/UnitInCanteenRepastState.h"

#include <any>

#include "characters/common/UnitController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastView.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemRepastController.h"

namespace Game::Level::Unit {

using Config::ConstConfig;
using Events::EventManager;

// At hotel 2, table 5 moves 0.1 along x; at hotel 3, table 6 moves 0.3 up and 0.4 along z. Other
// hotels get no shift.
Engine::Vector3 UnitInCanteenRepastState::SeatOffset(int hotel, int number) {
    switch (hotel) {
    case 2: return number > 4 ? Engine::Vector3{0.1f, 0.0f, 0.0f} : Engine::Vector3{-0.1f, 0.1f, -0.1f};
    case 3: return number <= 6 ? Engine::Vector3{0.0f, 0.3f, 0.4f} : Engine::Vector3{0.3f, 0.3f, 0.0f};
    default: return {};
    }
}

void UnitInCanteenRepastState::Initialize() {
    _listening = true;
    EventManager::Instance().onEvent(ConstConfig::Event_CanteenEnd, this, [this](const std::any& payload) {
        // The pointer form of any_cast gives null instead of throwing, so a payload that is not
        // exactly a UnitController* is ignored.
        if (auto* const* unit = std::any_cast<UnitController*>(&payload)) OnCanteenEnd(*unit);
    });
    _repast->Unit = _unit;
    if (UnitView* view = _unit->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
        view->Sit();
        Engine::Transform& transform = view->transform();
        if (const CanteenRepastView* table = _repast->View.Get())
            transform.SetEulerAngles({0.0f, table->UnitAngle, 0.0f});
        // The offset is added to the position as it is, not turned by the table's angle.
        transform.SetPosition(transform.position() + SeatOffset(_gameManager->Model->Hotel(), _repast->Model->Number));
    }
    Order();
}

void UnitInCanteenRepastState::Order() {
    _canteen1Count = Engine::Random::Range(0, 3);
    // The upper bound is excluded. A first count of 0 forces 1 or 2 here, so the order is never
    // empty.
    _canteen2Count = _canteen1Count == 0 ? Engine::Random::Range(1, 3) : Engine::Random::Range(0, 3);
    ItemRepastController* pad = _repast->Item;
    if (!pad) return;
    // The counts go onto the pad before AddItem offers it, so whoever picks it up finds the full
    // order.
    pad->Canteen1Count = _canteen1Count;
    pad->Canteen2Count = _canteen2Count;
    if (ItemCanteenRepastView* display = pad->View.Get()) display->SetVisual(_canteen1Count, _canteen2Count);
    _gameManager->AddItem(pad, true); // a canteen waiter is sent with the dishes
}

void UnitInCanteenRepastState::Dispose() {
    if (!_listening) return;
    _listening = false;
    EventManager::Instance().offEvent(ConstConfig::Event_CanteenEnd, this);
}

void UnitInCanteenRepastState::OnCanteenEnd(const UnitController* unit) {
    // Every guest listening gets the event, so the pointer comparison picks out the one whose meal
    // ended.
    if (!_listening || unit != _unit) return;
    Dispose();
    if (Probable())
        WalkToSpecial();
    else
        WalkToRemove();
}

} // namespace Game::Level::Unit
