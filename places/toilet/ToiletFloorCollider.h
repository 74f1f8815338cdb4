#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "places/toilet/ToiletView.h"

namespace Game::UI {
class GameView;
}

namespace Game::Level {

// The trigger volume on a toilet's floor: the player inside turns the camera to the toilet's
// yaw sign, leaving turns it back.
class ToiletFloorCollider : public Engine::MonoBehaviour {
public:
    Engine::Ref<ToiletView> _toiletView;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    ::Game::UI::GameView* _gameView = nullptr;
};

} // namespace Game::Level
