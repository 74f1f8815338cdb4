#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "places/canteen/CanteenView.h"

namespace Game::UI {
class GameView;
}

namespace Game::Level {

// The trigger volume on the canteen's floor: the player inside turns the camera to the
// canteen's yaw sign, leaving turns it back; other colliders change nothing.
class CanteenFloorCollider : public Engine::MonoBehaviour {
public:
    Engine::Ref<CanteenView> _canteenView;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    ::Game::UI::GameView* _gameView = nullptr;
};

} // namespace Game::Level
