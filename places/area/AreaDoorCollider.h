#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {
class GameManager;
}

namespace Game::Level {

// The trigger volume in an area's door toward the street: while the player stands in it the
// player cannot walk out (toward -z); a VIP guest passing through turns its cash dropping on
// or off.
class AreaDoorCollider : public Engine::MonoBehaviour {
public:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level
