/*
 * Marks the unit idle, switches its agent off and poses it, then lets the bar or the parked
 * guest's own effects react to the arrival. The idle flag is set before the view is looked up, so
 * a unit without a view still counts as idle, but it sends no bar event. All the work happens once
 * on entry.
 */
#include "characters/guests/UnitIdleState.h"

#include "characters/common/EnvHorseAudioItem.h"
#include "characters/common/ParkingHorseUnitView.h"
#include "characters/common/UnitController.h"
#include "engine/core/Transform.h"
#include "framework/core/EventManager.h"
#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/bar/BarController.h"
#include "places/parking/ParkingController.h"

namespace Game::Level::Unit {

namespace {
// Only the sign of the index counts: 3 gives 90 degrees, -1 gives -90 and 0 gives 0.
float YawOfVeer(int veerIndex) {
    if (veerIndex > 0) return 90.0f;
    if (veerIndex < 0) return -90.0f;
    return 0.0f;
}
} // namespace

void UnitIdleState::Initialize() {
    _unit->IsIdle = true;
    UnitView* view = _unit->View.Get();
    if (!view) return;
    if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
    view->Idle(0);
    view->transform().SetEulerAngles({0.0f, YawOfVeer(_unit->UnitVeerIndex), 0.0f});

    const BarController* bar = _gameManager->Bar;
    if (bar && bar->Model->IsPurchased && _unit->IsGotoBar) {
        // Replaces the yaw just set from the veer index, so it has to come after it.
        if (_gameManager->Model->Hotel() == 2) view->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        Events::EventManager::Instance().dispacthEvent("Event_UnitArrivedBar", _unit);
    }
    const ParkingController* parking = _gameManager->Parking;
    if (parking && parking->Model->IsPurchased && _unit->IsParkCustomer) {
        if (auto sound = view->GetComponent<EnvHorseAudioItem>()) sound->PlayHorseJiao(false);
        if (auto rider = view->GetComponent<ParkingHorseUnitView>()) rider->PlayWave();
    }
}

} // namespace Game::Level::Unit
