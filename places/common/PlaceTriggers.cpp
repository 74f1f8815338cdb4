/*
 * Answers a trigger volume's questions through the shared LoadResourceController: which level is
 * being played, whether a kept manager is still that one, and which view's camera to turn.
 */
#include "places/common/PlaceTriggers.h"

#include "characters/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

GameManager* PlaceTriggers::PlayedLevel() {
    return LoadResourceController::GetInstance().mGameManager;
}

// The null test matters when no level is played: PlayedLevel is then null too and would equal a
// null manager.
bool PlaceTriggers::IsStillPlayed(const GameManager* manager) {
    return manager != nullptr && manager == PlayedLevel();
}

::Game::UI::GameView* PlaceTriggers::GameView() {
    return LoadResourceController::GetInstance().mGameView;
}

bool PlaceTriggers::Is(const Engine::Collider& other, std::string_view tag) {
    return other.gameObject().CompareTag(tag);
}

void PlaceTriggers::SetCameraSign(const ::Game::UI::GameView* gameView, int sign) {
    if (gameView != nullptr && gameView->CameraController) gameView->CameraController->SetSign(sign);
}

} // namespace Game::Level
