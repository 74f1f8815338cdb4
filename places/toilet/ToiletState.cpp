/*
 * Supplies the injected fields and the offer test used by the derived toilet states.
 */
#include "places/toilet/ToiletState.h"

#include "data/model/GameModel.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/toilet/ToiletController.h"

namespace Game::Level::Toilet::ToiletState {

// Passes the base class's fields along, so a derived state that does the same gets the whole
// chain.
Injection::InjectFieldList ToiletState::InjectFields() const {
    return Injection::Inject<&ToiletState::_toilet, &ToiletState::_timer>(EntityState::InjectFields());
}

bool ToiletState::IsReady() const {
    return !_toilet->Model->MustPurchaseCleaner || _gameManager->FindCleanerByArea(_toilet->Model->Area) != nullptr;
}

bool ToiletState::IsPurchasable(const AreaController* area, int stars) const {
    // The cleaner is looked up only when the other conditions hold.
    return IsPurchasableIn(*_toilet, *_toilet->Model, area, stars) && IsReady();
}

} // namespace Game::Level::Toilet::ToiletState
