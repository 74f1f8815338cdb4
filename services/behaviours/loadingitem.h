#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// A loading spinner: turns about the world's forward axis at `Speed` degrees a second.
class loadingitem : public Engine::MonoBehaviour {
public:
    float Speed = 0.0f;

    void Update() override;
};

} // namespace Game::Behaviours
