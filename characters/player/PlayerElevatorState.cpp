#include "characters/player/PlayerElevatorState.h"

#include "characters/common/PlayerController.h"
#include "engine/core/Log.h"
#include "places/common/ItemController.h"
#include "places/common/ItemModel.h"

namespace Game::Level::Player {

namespace {

// The hotel switch window (HotelsHudMediator) is not part of the game yet.
void OpenHotelsWindow() {
    static bool told = false;
    if (told) return;
    told = true;
    Engine::Log::Warning("player: the hotel switch window HotelsHudMediator is not built");
}

} // namespace

void PlayerElevatorState::Pose() {
    if (_player->View) _player->View->Idle(CarriedCount());
    OpenHotelsWindow();
}

} // namespace Game::Level::Player
