#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {
class GameView;
}

namespace Game::Level {

class ParkingView;

// The trigger volume on the parking's floor: the player inside turns the camera to the
// parking's yaw sign, leaving turns it back. Without a game view it does nothing.
class ParkingFloorCollider : public Engine::MonoBehaviour {
public:
    Engine::Ref<ParkingView> _parkingView;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    ::Game::UI::GameView* _gameView = nullptr;
};

} // namespace Game::Level
