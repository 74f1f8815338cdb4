#pragma once

#include "places/room/RoomUpdateState.h"

namespace Game::Core {
class Timer;
}

namespace Game::Level::Room::RoomState {

// A guest (or the VIP) sleeps in the room: the light is on and the stay counts down; at its
// end the room raises "RoomPayTip" with its name and becomes used.
class RoomOccupiedState : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;
    void UpdateRoomVisual(int visualIndex) override;
    Injection::InjectFieldList InjectFields() const override;

    void OnTick();
    float StayLeft() const { return _stayDuration; }

private:
    Core::Timer* _timer = nullptr;
    float _stayDuration = 0.0f;
    bool _ticking = false;
};

} // namespace Game::Level::Room::RoomState
