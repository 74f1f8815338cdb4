#include "places/room/RoomHiddenState.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "places/room/RoomReadyToPurchaseState.h"

namespace Game::Level::Room::RoomState {

void RoomHiddenState::Initialize() {
    _area = _gameManager->FindArea(_room->Model->Area);
    RoomView& view = *_room->View;
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->PROGRESS_CHANGED += {this, &RoomHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED += {this, &RoomHiddenState::OnAreaPurchased};
    _gameManager->LEVEL_CHANGED += {this, &RoomHiddenState::OnLvlChanged};
}

void RoomHiddenState::Dispose() {
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &RoomHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED -= {this, &RoomHiddenState::OnAreaPurchased};
    _gameManager->LEVEL_CHANGED -= {this, &RoomHiddenState::OnLvlChanged};
}

void RoomHiddenState::OnLvlChanged(int level) {
    if (!_active || !_area || !_area->Model->IsPurchased) return;
    _room->View->UpdateWallsHiddenState(level);
}

void RoomHiddenState::OnProgressChanged(int progress) {
    CheckIsPurchasable(progress);
}

void RoomHiddenState::OnAreaPurchased(AreaController* area) {
    if (!area || area->Area != _room->Model->Area) return;
    CheckIsPurchasable(BuildStars());
    OnLvlChanged(HotelLevel());
}

void RoomHiddenState::CheckIsPurchasable(int progress) {
    if (!_active) return;
    if (_room->Model->IsPurchased) {
        // Saved as bought before its area was: it goes to its bought state, never paid twice.
        if (IsAreaPurchased()) SwitchToBoughtState();
        return;
    }
    if (IsPurchasable(progress) && IsReady())
        _room->SwitchToState(std::make_unique<RoomReadyToPurchaseState>());
}

} // namespace Game::Level::Room::RoomState
