/*
 * Fetches the game manager in Start, then raises its IsRunSpecial flag on contact; a contact
 * before Start does nothing, the pointer still being null.
 */
#include "characters/common/RunBrotherUnitView.h"

#include "engine/physics/Collider.h"
#include "flow/GameManager.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

void RunBrotherUnitView::Start() {
    _gameManager = LoadResourceController::GetInstance().mGameManager;
}

void RunBrotherUnitView::OnTriggerEnter(Engine::Collider& other) {
    if (_gameManager != nullptr && other.CompareTag("Need")) _gameManager->IsRunSpecial = true;
}

} // namespace Game::Level
