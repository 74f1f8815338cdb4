/*
 * Bridges configuration loading and level loading: it takes the two loaded configuration objects
 * by reference, puts them into the injected context and switches state.
 */
#include "flow/states/GameInitializeState.h"

#include "data/config/GameConfig.h"
#include "data/config/GameUIConfig.h"
#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "flow/states/GameLoadLevelState.h"

namespace Game::States {

Injection::InjectFieldList GameInitializeState::InjectFields() const {
    return Injection::Inject<&GameInitializeState::_gameStateManager, &GameInitializeState::_context>();
}

void GameInitializeState::Initialize() {
    Engine::Log::Info("launch: initialize");
    Game::Config::GameConfig& config = Game::Config::GameConfig::Load();
    Game::Config::GameUIConfig& uiConfig = Game::Config::GameUIConfig::Load();
    _context->Install(config);
    _context->Install(uiConfig);
    // GameLoadLevelState has a GameConfig field filled by injection, so the installs are applied
    // before the switch.
    _context->ApplyInstall();
    _gameStateManager->SwitchToState<GameLoadLevelState>();
}

} // namespace Game::States
