/*
 * Brings the player to a stand and looks for something to do there. Adverts and the elevator are
 * checked once on arrival, while the other pads are checked on each tick until the joystick is
 * touched.
 */
#include "characters/player/PlayerIdleState.h"

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerShowAdsBoxState.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "flow/GameManager.h"
#include "places/common/ItemController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Player {

void PlayerIdleState::Initialize() {
    if (UnitView* view = _player->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
        view->Idle(CarriedCount());
    }
    if (RideView* ride = _player->Ride_View().Get()) ride->Idle();
    _player->FireIdle();
    PlayerFindEntityState::Initialize();
    // Comes after the subscription because it may switch states at once; in the reverse order, a
    // state already left would still add its tick handlers.
    LookAtClosestPad();
}

void PlayerIdleState::LookAtClosestPad() {
    ItemController* item = _gameManager->FindClosestUsedItem();
    // A pad whose scene object is inactive is ignored, even if it is the closest.
    if (!item || !item->Transform() || !item->Transform()->gameObject().activeInHierarchy()) return;
    if (item->Type() == ItemType::Ads) {
        _player->SwitchToState(std::make_unique<PlayerShowAdsBoxState>(*item));
    } else if (item->Type() == ItemType::Elevator) {
        LoadResourceController::GetInstance().OnElevatorClick();
    }
}

void PlayerIdleState::OnTick() {
    // The joystick is tested first, so a player standing on a pad can still walk away.
    if (IsJoystickTouched()) {
        SwitchToWalk();
        return;
    }
    FindClosestUsedItem();
}

} // namespace Game::Level::Player
