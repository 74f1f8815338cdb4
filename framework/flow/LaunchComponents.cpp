/*
 * Registers the component types needed at launch with the engine's registry, each under a string
 * name and, for the views, with the members that can be reached by name. The launch windows are
 * registered through their own function at the end.
 */
#include "framework/flow/LaunchComponents.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/flow/GameStartBehaviour.h"
#include "framework/flow/GameView.h"
#include "framework/flow/LevelView.h"
#include "framework/ui/BaseHud.h"
#include "services/hud/LaunchWindows.h"

namespace Game {

void RegisterLaunchComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<GameStartBehaviour>("GameStartBehaviour");
    // The strings are keys separate from the C++ identifiers: renaming a member here does not
    // rename its key, and a new member stays unknown to the registry until a Field line is added.
    ComponentRegistry::Register<Game::UI::GameView>("GameView")
        .Field("IsTestPattern", &Game::UI::GameView::IsTestPattern)
        .Field("IsCloseBeginTween", &Game::UI::GameView::IsCloseBeginTween)
        .Field("IsGuidPattern", &Game::UI::GameView::IsGuidPattern)
        .Field("IsAutoPop", &Game::UI::GameView::IsAutoPop)
        .Field("IsCloseAds", &Game::UI::GameView::IsCloseAds)
        .Field("IsHotFix", &Game::UI::GameView::IsHotFix)
        .Field("Players", &Game::UI::GameView::Players)
        .Field("Huds", &Game::UI::GameView::Huds);
    ComponentRegistry::Register<LevelView>("LevelView")
        .Field("_unitSpawnPoint", &LevelView::_unitSpawnPoint)
        .Field("_unitRemovePoint", &LevelView::_unitRemovePoint);
    Game::UI::Hud::RegisterLaunchWindows();
}

} // namespace Game
