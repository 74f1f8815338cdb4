#pragma once

#include "engine/anim/Light.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Behaviours {

// A fire's flicker: the light's intensity follows smooth noise along game time between the two
// bounds; each fire draws its own place in the noise, so fires never flicker together.
class FireLightControl : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Light> fireLight;
    float minIntensity = 1.5f;
    float maxIntensity = 2.5f;
    float randomValue = 0.0f;

    void Start() override;
    void Update() override;
};

} // namespace Game::Behaviours
