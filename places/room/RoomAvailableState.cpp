#include "places/room/RoomAvailableState.h"

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"

namespace Game::Level::Room::RoomState {

void RoomAvailableState::Initialize() {
    RoomUpdateState::Initialize();
    _room->View->SetCleanningBoard(false);
    _room->IsAvailable = true;
    _room->IsNoClean = true;
    _gameManager->Model->SavePlaceIsUsed(_room->Model->ID, 0);
    for (ItemRoomController* item : _room->Items())
        if (ItemReusableView* view = item->View.Get()) view->SetVisual(true, _room->Model->VisualIndex);
}

void RoomAvailableState::UpdateRoomVisual(int visualIndex) {
    RoomUpdateState::UpdateRoomVisual(visualIndex);
    for (ItemRoomController* item : _room->Items())
        if (ItemReusableView* view = item->View.Get()) view->SetVisual(true, visualIndex);
}

} // namespace Game::Level::Room::RoomState
