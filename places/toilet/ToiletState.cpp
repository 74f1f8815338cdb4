#include "places/toilet/ToiletState.h"

#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/toilet/ToiletController.h"

namespace Game::Level::Toilet::ToiletState {

Injection::InjectFieldList ToiletState::InjectFields() const {
    return Injection::Inject<&ToiletState::_toilet, &ToiletState::_timer, &ToiletState::_gameManager>(
        State::InjectFields());
}

bool ToiletState::IsReady() const {
    return !_toilet->Model->MustPurchaseCleaner || _gameManager->FindCleanerByArea(_toilet->Model->Area) != nullptr;
}

bool ToiletState::IsPurchasable(const AreaController* area, int stars) const {
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    return _toilet->IsPurchasable(areaBought, stars, _toilet->Model->TargetPurchaseValue) && IsReady() &&
           _gameManager->IsPurchasable(*_toilet->Model, _toilet->Model->Type);
}

int ToiletState::BuildStars() const {
    return _gameManager->Model->LoadStar(Config::StarType::Build);
}

int ToiletState::HotelLevel() const {
    return _gameManager->Model->LoadLvl(0);
}

} // namespace Game::Level::Toilet::ToiletState
