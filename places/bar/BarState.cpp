#include "places/bar/BarState.h"

#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/bar/BarController.h"

namespace Game::Level::Bar::BarStates {

Injection::InjectFieldList BarState::InjectFields() const {
    return Injection::Inject<&BarState::_bar, &BarState::_gameManager>(State::InjectFields());
}

bool BarState::IsPurchasable(const AreaController* area, int stars) const {
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    return _bar->IsPurchasable(areaBought, stars, _bar->Model->TargetPurchaseValue) &&
           _gameManager->IsPurchasable(*_bar->Model, _bar->Model->Type);
}

int BarState::BuildStars() const {
    return _gameManager->Model->LoadStar(Config::StarType::Build);
}

int BarState::HotelLevel() const {
    return _gameManager->Model->LoadLvl(0);
}

} // namespace Game::Level::Bar::BarStates
