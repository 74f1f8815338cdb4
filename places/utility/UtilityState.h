#pragma once

#include "places/common/EntityState.h"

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
class UtilityState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    // The area is bought and the stars reach the target (with the hotel-1 guide gate).
    bool IsOpen(const AreaController* area, int stars) const;
    AreaController* Area() const;
    // The camera visits the storeroom's meshes and comes back.
    void VisitWithCamera(UI::GameView* gameView) const;

    UtilityController* _utility = nullptr;
};

} // namespace Game::Level::Utility::UtilityStates
