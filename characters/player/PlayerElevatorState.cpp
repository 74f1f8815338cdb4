/*
 * Poses the player as idle with its carried load, opens the hotel window and keeps the pad's
 * progress moving.
 */
#include "characters/player/PlayerElevatorState.h"

#include "characters/common/PlayerController.h"
#include "framework/core/Timer.h"
#include "places/common/ItemController.h"
#include "places/common/ItemModel.h"
#include "progression/map/HotelsHudMediator.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Player {

void PlayerElevatorState::Pose() {
    if (_player->View) _player->View->Idle(CarriedCount());
    // Once per arrival: the state stays until the joystick is touched.
    LoadResourceController::GetInstance().OpenWindow<UI::Hud::HotelsHudMediator>();
}

// Subtracts the frame time without a lower limit, so Duration can pass below 0, and reports the
// change on each call.
void PlayerElevatorState::PlayerOnItem() {
    ItemModel& model = _item->Model();
    model.Duration -= _timer->DeltaTime();
    model.SetChanged();
}

} // namespace Game::Level::Player
