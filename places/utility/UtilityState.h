#pragma once

#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class AreaController;
class UtilityController;
} // namespace Game::Level

namespace Game::Level::Utility::UtilityStates {

// Base of the storeroom states: the storeroom and the level's game manager, and the rule that
// opens it (no price, no other prerequisite).
class UtilityState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    // The area is bought and the stars reach the target (with the hotel-1 guide gate).
    bool IsOpen(const AreaController* area, int stars) const;
    AreaController* Area() const;
    int BuildStars() const;
    int HotelLevel() const;
    // The camera visits the storeroom's meshes and comes back.
    void VisitWithCamera(UI::GameView* gameView) const;

    UtilityController* _utility = nullptr;
    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level::Utility::UtilityStates
