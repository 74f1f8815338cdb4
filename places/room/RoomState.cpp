/*
 * Answers the questions the room states share: whether this room's turn has come, whether its area
 * is bought and whether it can be bought now. It also picks the state that follows a purchase. The
 * answers are read fresh from the models on each call and nothing is cached here.
 */
#include "places/room/RoomState.h"

#include "flow/GameView.h"

#include <memory>

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "places/room/RoomUsedState.h"

namespace Game::Level::Room::RoomState {

Injection::InjectFieldList RoomState::InjectFields() const {
    return Injection::Inject<&RoomState::_room, &RoomState::_gameView>(EntityState::InjectFields());
}

bool RoomState::IsReady() const {
    const RoomController* previous = _gameManager->FindRoomByNumber(-1, _room->Model->Number - 1);
    return previous == nullptr || previous->Model->IsPurchased;
}

bool RoomState::IsAreaPurchased() const {
    // The room's own area pointer comes first and the lookup by area number covers a room without
    // one. An area found neither way counts as not bought.
    const AreaController* area = _room->Area ? _room->Area : _gameManager->FindArea(_room->Model->Area);
    return area != nullptr && area->Model->IsPurchased;
}

bool RoomState::IsPurchasable(int progress) const {
    return _room->IsPurchasable(IsAreaPurchased(), progress, _room->Model->TargetPurchaseValue);
}

void RoomState::SwitchToBoughtState() {
    if (_gameManager->Model->LoadPlaceIsUsed(_room->Model->ID))
        _room->SwitchToState(std::make_unique<RoomUsedState>());
    else
        _room->SwitchToState(std::make_unique<RoomAvailableState>());
}

} // namespace Game::Level::Room::RoomState
