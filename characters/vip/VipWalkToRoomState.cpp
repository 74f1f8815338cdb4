#include "characters/vip/VipWalkToRoomState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/vip/VipController.h"
#include "characters/vip/VipInRoomState.h"
#include "flow/GameManager.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"

namespace Game::Level::Vip {

void VipWalkToRoomState::Initialize() {
    _vip->IsWork = true;
    VipWalkState::Initialize();
    SendGuestAway();
}

// The guest goes out of the room's record too: its stay is over, and nothing may later send it
// back to a room the VIP sleeps in.
void VipWalkToRoomState::SendGuestAway() const {
    if (!_room || !_room->Model) return;
    auto& rooms = _gameManager->CustomerRoomMap;
    for (auto it = rooms.begin(); it != rooms.end(); ++it) {
        const RoomController* held = it->second;
        if (!held || !held->Model || held->Model->Number != _room->Model->Number) continue;
        UnitController* guest = it->first;
        rooms.erase(it);
        if (guest) guest->SwitchToState(std::make_unique<Unit::UnitWalkToRemoveState>(ExitPosition()));
        return;
    }
}

void VipWalkToRoomState::OnReachDistance() {
    RoomController* room = _room;
    _vip->SwitchToState(std::make_unique<VipInRoomState>());
    if (room) room->SwitchToState(std::make_unique<Room::RoomState::RoomOccupiedState>());
}

} // namespace Game::Level::Vip
