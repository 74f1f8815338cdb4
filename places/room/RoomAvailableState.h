#pragma once

#include "places/room/RoomUpdateState.h"

namespace Game::Level::Room::RoomState {

// The room is clean and free: the reception may reserve it.
class RoomAvailableState : public RoomUpdateState {
public:
    void Initialize() override;
    void UpdateRoomVisual(int visualIndex) override;
};

} // namespace Game::Level::Room::RoomState
