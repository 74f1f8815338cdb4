#include "characters/guests/UnitWalkToRoomState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/Timer.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/LevelView.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"

namespace Game::Level::Unit {

Injection::InjectFieldList UnitWalkToRoomState::InjectFields() const {
    return Injection::Inject<&UnitWalkToRoomState::_levelView>(UnitWalkState::InjectFields());
}

void UnitWalkToRoomState::Initialize() {
    const auto found = _gameManager->CustomerRoomMap.find(_unit);
    _room = found != _gameManager->CustomerRoomMap.end() ? found->second : nullptr;
    const Engine::Ref<Engine::Transform> roomTransform = _room ? _room->Transform() : nullptr;
    if (!roomTransform) {
        Engine::Log::Warning("A guest was sent to its room without one; it leaves");
        GoToExit();
        return;
    }
    SetDestination(roomTransform->position());
    UnitWalkState::Initialize();
}

void UnitWalkToRoomState::Dispose() {
    UnitWalkState::Dispose();
    if (!_sleeping) return;
    _sleeping = false;
    _timer->TICK() -= {this, &UnitWalkToRoomState::OnSleepTick};
}

void UnitWalkToRoomState::OnReachDistance() {
    UnitWalkState::Dispose(); // the walk is over: stop its tick before the stay begins
    _room->SwitchToState(std::make_unique<Room::RoomState::RoomOccupiedState>());
    _sleepLeft = _room->Model->StayDuration;
    _sleeping = true;
    _timer->TICK() += {this, &UnitWalkToRoomState::OnSleepTick};
}

void UnitWalkToRoomState::OnSleepTick() {
    _sleepLeft -= _timer->DeltaTime();
    if (_sleepLeft > 0.0f) return;
    _gameManager->CustomerRoomMap.erase(_unit);
    GoToExit();
}

void UnitWalkToRoomState::GoToExit() {
    const Engine::Ref<Engine::Transform> exit = _levelView ? _levelView->UnitRemovePoint() : nullptr;
    if (!exit) {
        _unit->FireRemove();
        return;
    }
    _unit->SwitchToState(std::make_unique<UnitWalkToRemoveState>(exit->position()));
}

} // namespace Game::Level::Unit
