/*
 * Lists the pointers the injector fills for an area state and holds the shared rule for offering
 * an area.
 */
#include "places/area/AreaState.h"

#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"

namespace Game::Level::Area {

Injection::InjectFieldList AreaState::InjectFields() const {
    return Injection::Inject<&AreaState::_area, &AreaState::_gameView, &AreaState::_gameManager>();
}

bool AreaState::IsReady(int hotelLevel, int targetLevel) const {
    const int stageArea = _gameManager->AreaLvToPrestigeArea(targetLevel);
    const AreaController* before = _gameManager->FindArea(stageArea - 1);
    // If targetLevel maps to stage area 3, area 2 must be bought and the hotel's stage at least 3.
    // Without an area 2 the level is not tested either.
    if (before == nullptr) return true;
    if (!before->Model->IsPurchased) return false;
    return _gameManager->LoadlvPrestige(hotelLevel) >= stageArea;
}

} // namespace Game::Level::Area
