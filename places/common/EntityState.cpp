/*
 * Answers a state's questions about saved progress and purchase offers through the injected game
 * manager. Each query dereferences _gameManager directly, so injection must have run first.
 */
#include "places/common/EntityState.h"

#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityUpdatableController.h"

namespace Game::Level {

Injection::InjectFieldList EntityState::InjectFields() const {
    // Extends the base class's list, so fields injected for State are kept.
    return Injection::Inject<&EntityState::_gameManager>(State::InjectFields());
}

int EntityState::BuildStars() const {
    return _gameManager->Model->LoadStar(Config::StarType::Build);
}

int EntityState::HotelLevel() const {
    return _gameManager->Model->LoadLvl(0);
}

bool EntityState::IsPurchasableIn(const EntityUpdatableController& owner, const EntityModel& model,
                                  const AreaController* area, int stars) const {
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    // A null area counts as not bought; the owner's rule then fails and the game manager's
    // prerequisite check is skipped.
    return owner.IsPurchasable(areaBought, stars, model.TargetPurchaseValue) &&
           _gameManager->IsPurchasable(model, model.Type);
}

} // namespace Game::Level
