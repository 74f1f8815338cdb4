#pragma once

#include "flow/states/GameState.h"

namespace Injection {
class Context;
}

namespace Game::States {

// Loads the tuning values (the tables must be parsed by now) and the UI configuration,
// installs both into the root context and moves on to loading the level.
class GameInitializeState : public GameState {
public:
    void Initialize() override;
    void Dispose() override {}
    Injection::InjectFieldList InjectFields() const override;

private:
    GameStateManager* _gameStateManager = nullptr;
    Injection::Context* _context = nullptr;
};

} // namespace Game::States
