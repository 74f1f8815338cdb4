/*
 * Start draws one fixed noise coordinate, and Update moves along the other with game time.
 */
#include "services/behaviours/FireLightControl.h"

#include <algorithm>

#include "engine/core/PerlinNoise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Game::Behaviours {

void FireLightControl::Start() {
    fireLight = GetComponent<Engine::Light>();
    randomValue = Engine::Random::Range(0.0f, 65000.0f);
}

void FireLightControl::Update() {
    if (!fireLight) return;
    // The clamp keeps the intensity within the bounds; with the defaults, noise 0.5 gives 1.5 +
    // 0.5 * 1.0 = 2.0.
    const float noise = std::clamp(Engine::PerlinNoise(randomValue, Engine::Time::time), 0.0f, 1.0f);
    fireLight->intensity = minIntensity + noise * (maxIntensity - minIntensity);
}

} // namespace Game::Behaviours
