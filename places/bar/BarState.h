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
class BarController;
} // namespace Game::Level

namespace Game::Level::Bar::BarStates {

// Base of the bar's states: the bar and the level's game manager, from the bar's own context,
// and the offer rule they share.
class BarState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    // Area bought, the stars (with the hotel-1 guide gate) and the bar's prerequisites.
    bool IsPurchasable(const AreaController* area, int stars) const;
    int BuildStars() const;
    int HotelLevel() const;

    BarController* _bar = nullptr;
    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level::Bar::BarStates
