#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "places/common/RoomView.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level {

// The trigger volume on a room's floor: the player inside turns the camera to the room's yaw
// sign (and shows its cleaning reach); a cleaner inside hides the roof until it leaves.
class RoomFloorCollider : public Engine::MonoBehaviour {
public:
    Engine::Ref<RoomView> _roomView;
    float radius = 0.0f;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    GameManager* _gameManager = nullptr;
    ::Game::UI::GameView* _gameView = nullptr;
};

} // namespace Game::Level
