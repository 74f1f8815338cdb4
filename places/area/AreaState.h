#pragma once

#include "framework/core/Inject.h"
#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level {
class AreaController;
}

namespace Game::Level::Area {

// Base of the area states: the area they drive, the game view and the game
// manager.
class AreaState : public ::Game::Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

    // Whether an area waiting for targetLevel may be offered at hotelLevel: the
    // area before it in the stage is bought (or there is none) and the stage
    // level reaches it.
    bool IsReady(int hotelLevel, int targetLevel) const;

protected:
    ::Game::Level::AreaController* _area = nullptr;
    ::Game::UI::GameView* _gameView = nullptr;
    ::Game::GameManager* _gameManager = nullptr;
    // Set once the state was replaced or ended, so work after a switch made from
    // its own entry stops there.
    bool _ended = false;
};

} // namespace Game::Level::Area
