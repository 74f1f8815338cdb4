/*
 * Counts a guest's stay in a cabin down on the timer's tick and then sends the guest out.
 * Initialize loads the stay, poses the figure and subscribes; OnTick subtracts the frame time
 * until nothing is left. The _subscribed flag lets Dispose run more than once without
 * unsubscribing twice.
 */
#include "characters/guests/UnitInToiletCabineState.h"

#include "characters/common/UnitController.h"
#include "data/model/GameModel.h"
#include "engine/core/Transform.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/ItemToiletCabineView.h"
#include "places/common/ItemToiletController.h"

namespace Game::Level::Unit {

void UnitInToiletCabineState::Initialize() {
    _time = _cabine->StayDuration;
    if (UnitView* view = _unit->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
        const ItemToiletCabineView* cabineView = _cabine->View.Get();
        if (cabineView) {
            view->Service(cabineView->UnitAnimationType());
            view->transform().SetEulerAngles({0.0f, cabineView->UnitAngle(), 0.0f});
        }
        if (_gameManager->Model->Hotel() == 1) {
            Engine::Transform& transform = view->transform();
            const Engine::Vector3 at = transform.position();
            // A guest at (2.0, 0.0, 5.0) ends up at (1.75, 0.3, 5.0).
            transform.SetPosition({at.x + Hotel1OffsetX, at.y + Hotel1OffsetY, at.z});
        }
    }
    _timer->TICK() += {this, &UnitInToiletCabineState::OnTick};
    _subscribed = true;
}

void UnitInToiletCabineState::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _timer->TICK() -= {this, &UnitInToiletCabineState::OnTick};
}

void UnitInToiletCabineState::OnTick() {
    _time -= _timer->DeltaTime();
    if (_time > 0.0f) return;
    Dispose();
    _cabine->FireUnitLeftToiletCabine();
    // Set before the walk starts, because the walk state reads this mark in its Initialize to
    // choose the animation and then clears it.
    _unit->IsMilkTeaCustomer = _gameManager->Model->Hotel() == 2;
    WalkToRemove();
}

} // namespace Game::Level::Unit
