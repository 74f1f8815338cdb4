/*
 * Gives the elevator states their injected fields and the helpers they use to show or hide parts
 * of the view. The helpers for sign, meshes and outside walls skip a part the scene does not have,
 * so states call them without checks. SwitchByLevel is the shared way from a bought area to either
 * the offer or the wait for a higher level.
 */
#include "places/elevator/ElevatorState.h"

#include <memory>

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorReadyToPurchaseState.h"
#include "places/elevator/ElevatorView.h"
#include "places/elevator/ElevatorWaitForLevelState.h"

namespace Game::Level::Elevator::ElevatorState {

Injection::InjectFieldList ElevatorState::InjectFields() const {
    // Adds two fields to the base's list. Passing that list on keeps the inherited fields
    // injected, the game manager among them.
    return Injection::Inject<&ElevatorState::_elevator, &ElevatorState::_timer>(EntityState::InjectFields());
}

int ElevatorState::Hotel() const {
    return _gameManager->Model->Hotel();
}

void ElevatorState::ShowHud(bool shown) const {
    if (EntityHudView* hud = _elevator->View->HudView.Get()) hud->gameObject().SetActive(shown);
}

void ElevatorState::ShowMeshes(bool shown) const {
    if (Engine::GameObject* meshes = _elevator->View->MeshesHolder.Get()) meshes->SetActive(shown);
}

void ElevatorState::HideBothWallSets() const {
    _elevator->View->HideWallsPurchasedState();
    _elevator->View->HideWallsHiddenState();
}

void ElevatorState::ShowOutsideWalls(int level) const {
    if (ConstructionItemView* outside = _elevator->View->OutsideWalls.Get()) outside->MeshesVisibilityLvl(level);
}

// With a target of 5, level 5 or more gives the offer and level 4 waits. The calling state is
// replaced, so this should be the last thing it does.
void ElevatorState::SwitchByLevel() const {
    if (ElevatorController::IsPurchasable(HotelLevel(), _elevator->Model->TargetPurchaseValue))
        _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
    else
        _elevator->SwitchToState(std::make_unique<ElevatorWaitForLevelState>());
}

} // namespace Game::Level::Elevator::ElevatorState
