/*
 * Each method hands the base state machine the next state; new level loading passes a freshly
 * built GameLoadLevelState, the others name only the class.
 */
#include "flow/states/GameState.h"

#include <memory>

#include "flow/states/GameInitializeState.h"
#include "flow/states/GameLoadLevelState.h"

namespace Game::States {

void GameStateManager::SwitchToLevelLoading() {
    SwitchToState<GameLoadLevelState>();
}

void GameStateManager::SwitchToNewLevelLoading() {
    SwitchToState(std::make_unique<GameLoadLevelState>());
}

void GameStateManager::SwitchToInitialize() {
    SwitchToState<GameInitializeState>();
}

} // namespace Game::States
