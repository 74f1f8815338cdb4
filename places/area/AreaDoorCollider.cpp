/*
 * Turns contacts in the door's trigger into flags on the level that was being played when the
 * collider started, and ignores them once that level is no longer the played one.
 */
#include "places/area/AreaDoorCollider.h"

#include "framework/core/Tags.h"
#include "flow/GameManager.h"
#include "places/common/PlaceTriggers.h"

namespace Game::Level {

void AreaDoorCollider::Start() {
    _gameManager = PlaceTriggers::PlayedLevel();
}

void AreaDoorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (!PlaceTriggers::IsStillPlayed(_gameManager)) return;
    if (PlaceTriggers::Is(other, Tags::Player)) {
        _gameManager->IsPlayerStop = true;
    } else if (PlaceTriggers::Is(other, Tags::VIP)) {
        // A flip on entry only: one pass changes the flag and the next changes it back, so
        // OnTriggerExit leaves VIP guests out.
        _gameManager->IsVIPFlyCash = !_gameManager->IsVIPFlyCash;
    }
}

void AreaDoorCollider::OnTriggerExit(Engine::Collider& other) {
    if (PlaceTriggers::IsStillPlayed(_gameManager) && PlaceTriggers::Is(other, Tags::Player))
        _gameManager->IsPlayerStop = false;
}

} // namespace Game::Level
