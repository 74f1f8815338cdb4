#include "places/room/RoomInitializeState.h"

#include <memory>

#include "places/room/RoomController.h"
#include "places/room/RoomHiddenState.h"
#include "places/room/RoomReadyToPurchaseState.h"

namespace Game::Level::Room::RoomState {

void RoomInitializeState::Initialize() {
    if (_room->Model->IsPurchased && IsAreaPurchased()) {
        SwitchToBoughtState();
    } else if (!_room->Model->IsPurchased && IsPurchasable(BuildStars()) && IsReady()) {
        _room->SwitchToState(std::make_unique<RoomReadyToPurchaseState>());
    } else {
        _room->SwitchToState(std::make_unique<RoomHiddenState>());
    }
}

} // namespace Game::Level::Room::RoomState
