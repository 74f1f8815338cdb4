#pragma once

#include "characters/guests/UnitState.h"
#include "characters/guests/UnitWalkState.h"

class LevelView;

namespace Game::Level {
class RoomController;
}

namespace Game::Level::Unit {

// A guest given a room (the game manager's CustomerRoomMap) walks to it, switches it to a
// new RoomOccupiedState on arrival, sleeps for the room's stay, leaves the map and walks to
// the level's exit, where it raises ON_REMOVE. Until the guests' own walking, waiting and
// routing states exist, this is their whole road from the desk to the exit.
class UnitWalkToRoomState : public UnitWalkState {
public:
    UnitWalkToRoomState() = default;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

protected:
    void OnReachDistance() override;

private:
    void OnSleepTick();
    void GoToExit();

    LevelView* _levelView = nullptr;
    RoomController* _room = nullptr;
    float _sleepLeft = 0.0f;
    bool _sleeping = false;
};

} // namespace Game::Level::Unit
