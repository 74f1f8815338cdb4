#pragma once

#include "places/common/EntityState.h"

namespace Game::UI {
class GameView;
}
namespace Game::Level {
class AreaController;
class BarController;
} // namespace Game::Level

namespace Game::Level::Bar::BarStates {

// Base of the bar's states: the bar and the level's game manager, from the bar's own context,
// and the offer rule they share.
class BarState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    // Area bought, the stars (with the hotel-1 guide gate) and the bar's prerequisites.
    bool IsPurchasable(const AreaController* area, int stars) const;

    BarController* _bar = nullptr;
};

} // namespace Game::Level::Bar::BarStates
