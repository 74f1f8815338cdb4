#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game {
class GameManager;
}

namespace Game::Level {

class ElevatorView;

// The trigger volume at the elevator's door: once the elevator is bought, the player stepping
// in opens the doors and stepping out shuts them. Other tags, and anything before the
// purchase, change nothing.
class ElevatorDoorCollider : public Engine::MonoBehaviour {
public:
    Engine::Ref<ElevatorView> _elevatorView;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // The hotel played, while the level the volume started in is still the one played.
    int PlayedHotel() const;

    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level
