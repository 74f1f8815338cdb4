#pragma once

#include "characters/vip/VipWalkState.h"

namespace Game::Level {
class RoomController;
}

namespace Game::Level::Vip {

// Served: to the room it took. A guest recorded for that room is sent out of the hotel.
class VipWalkToRoomState : public VipWalkState {
public:
    VipWalkToRoomState(Engine::Vector3 endPosition, RoomController* room)
        : VipWalkState(endPosition), _room(room) {}

    void Initialize() override;
    void OnReachDistance() override;

    RoomController* Room() const { return _room; }

private:
    void SendGuestAway() const;

    RoomController* _room = nullptr;
};

} // namespace Game::Level::Vip
