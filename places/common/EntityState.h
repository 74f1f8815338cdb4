#pragma once

#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::Level {
class AreaController;
class EntityModel;
class EntityUpdatableController;
} // namespace Game::Level

namespace Game::Level {

// What the state families of the places and the workers share: the level's game manager (from
// the owner's context), the saved stars and hotel level, and the offer rule of a place or worker
// that is bought once its area is.
class EntityState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

    int BuildStars() const;
    int HotelLevel() const;

protected:
    // The area bought, the stars reaching the model's target (with the hotel-1 guide gate) and
    // the model's prerequisites.
    bool IsPurchasableIn(const EntityUpdatableController& owner, const EntityModel& model,
                         const AreaController* area, int stars) const;

    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level
