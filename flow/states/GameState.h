#pragma once

#include "framework/core/IGameFlow.h"
#include "framework/core/State.h"
#include "framework/core/StateManager.h"

namespace Game::States {

// Base of the three game states: initialise, load a level, play it.
class GameState : public Game::Core::State {};

// The top-level state machine of the run.
class GameStateManager : public Game::Core::StateManager<GameState>, public IGameFlow {
public:
    using InstalledAlsoAs = IGameFlow;

    void SwitchToLevelLoading() override;
    void SwitchToNewLevelLoading() override;
    void SwitchToInitialize() override;
};

} // namespace Game::States
