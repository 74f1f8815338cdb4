/*
 * Ties the names used in scene files to the members of the two root views, by chaining Field calls
 * on the builder that ComponentRegistry returns for each.
 */
#include "flow/FlowComponents.h"

#include "characters/camera/CameraController.h"
#include "characters/player/Joystick.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "framework/ui/BaseHud.h"

namespace Game {

// The keys repeat the member names letter for letter, capitals and spelling included. They are
// what a scene file has to contain, so a member may be renamed in C++ as long as its quoted key
// stays as it is.
void FlowComponents::Register() {
    using Game::UI::GameView;
    // The Joystick and CameraController components themselves are registered by the characters
    // that define them.
    Engine::ComponentRegistry::Register<GameView>("GameView")
        .Field("IsTestPattern", &GameView::IsTestPattern)
        .Field("IsCloseBeginTween", &GameView::IsCloseBeginTween)
        .Field("IsGuidPattern", &GameView::IsGuidPattern)
        .Field("IsAutoPop", &GameView::IsAutoPop)
        .Field("IsCloseAds", &GameView::IsCloseAds)
        .Field("IsHotFix", &GameView::IsHotFix)
        .Field("Players", &GameView::Players)
        .Field("Pets", &GameView::Pets)
        .Field("Ride", &GameView::Ride)
        .Field("Box", &GameView::Box)
        .Field("ChickenBlood", &GameView::ChickenBlood)
        .Field("RunBrother", &GameView::RunBrother)
        .Field("Huds", &GameView::Huds)
        .Field("Joystick", &GameView::Joystick)
        .Field("CameraController", &GameView::CameraController)
        .Field("HudBG", &GameView::HudBG);
    // These keys keep the leading underscore of the members, so a file must write it too.
    Engine::ComponentRegistry::Register<LevelView>("LevelView")
        .Field("_unitSpawnPoint", &LevelView::_unitSpawnPoint)
        .Field("_unitRemovePoint", &LevelView::_unitRemovePoint);
}

} // namespace Game
