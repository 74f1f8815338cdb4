#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "places/common/RoomView.h"

namespace Game {
class GameManager;
}

namespace Game::Level {

// The trigger volume in a room's door: the player going in hides the roof; leaving shows it
// again unless a cleaner is inside, a guest waits with a need or an upgrade runs.
class RoomDoorCollider : public Engine::MonoBehaviour {
public:
    Engine::Ref<RoomView> _roomView;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level
