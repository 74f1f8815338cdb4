#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level {

// One banknote pack of the coin pool: its trail and the inner node that spins in flight.
class CashView : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> trail;
    Engine::Ref<Engine::Transform> Rotation;

    // The trail is drawn by the pack's own look; nothing to switch.
    void ShowTrail() {}
    void HideTrail() {}
};

} // namespace Game::Level
