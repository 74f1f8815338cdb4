/*
 * Waits, with the storeroom closed, for the condition that opens it. Initialize hides the meshes,
 * draws the walls for the current level and subscribes to three game events; progress and purchase
 * events lead to Test, which moves the camera and hands the controller the purchased state.
 * Dispose drops the same subscriptions and clears _active, which the handlers check before they
 * act.
 */
#include "places/utility/UtilityHiddenState.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityPurchasedState.h"
#include "places/utility/UtilityView.h"

namespace Game::Level::Utility::UtilityStates {

Injection::InjectFieldList UtilityHiddenState::InjectFields() const {
    return Injection::Inject<&UtilityHiddenState::_gameView>(UtilityState::InjectFields());
}

void UtilityHiddenState::Initialize() {
    if (Engine::GameObject* meshes = _utility->View->MeshesHolder().Get()) meshes->SetActive(false);
    // Set before the direct OnLvlChanged call, which does nothing while the flag is false.
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->PROGRESS_CHANGED += {this, &UtilityHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED += {this, &UtilityHiddenState::OnAreaPurchased};
    _gameManager->LEVEL_CHANGED += {this, &UtilityHiddenState::OnLvlChanged};
}

void UtilityHiddenState::Dispose() {
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &UtilityHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED -= {this, &UtilityHiddenState::OnAreaPurchased};
    _gameManager->LEVEL_CHANGED -= {this, &UtilityHiddenState::OnLvlChanged};
}

void UtilityHiddenState::OnLvlChanged(int level) {
    if (_active) _utility->View->UpdateWallsHiddenState(level);
}

void UtilityHiddenState::OnProgressChanged(int stars) {
    Test(Area(), stars);
}

void UtilityHiddenState::OnAreaPurchased(AreaController* area) {
    // This event brings no star count, so it is read through BuildStars; purchases of other areas
    // are ignored.
    if (area && area->Area == _utility->Model->Area) Test(area, BuildStars());
}

void UtilityHiddenState::Test(const AreaController* area, int stars) {
    if (!_active || !IsOpen(area, stars)) return;
    VisitWithCamera(_gameView);
    _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
}

} // namespace Game::Level::Utility::UtilityStates
