#pragma once

#include "places/room/RoomState.h"

namespace Game::Level::Room::RoomState {

// Chooses the room's first state: bought (used or available), offered for purchase, or
// hidden. A room saved as bought whose area is not bought waits hidden (it is never offered
// for sale again).
class RoomInitializeState : public RoomState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Room::RoomState
