#pragma once

#include "characters/guests/UnitWalkState.h"

namespace Game::Level {
class RoomController;
}

namespace Game::Level::Unit {

// A checked-in guest walks to its room (the game manager's CustomerRoomMap): to the room's
// customer point for its level, or, when it is given a special need on the way, to the
// room's door point, where it shows the need. Arrival leads to UnitWaitingState.
class UnitWalkToRoomState : public UnitWalkState {
public:
    UnitWalkToRoomState() = default;

    void Initialize() override;

    bool hasNeed = false;

protected:
    void OnReachDistance() override;

private:
    // Asks the game manager for a special need while none is open.
    void ConfirmUnitSpecialTask();
    void ShowNeed();

    RoomController* _room = nullptr;
};

} // namespace Game::Level::Unit
