#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/MonoBehaviour.h"

namespace Game::Level {

// The player's two effects: the cleaning effect and the cash effect; both stopped at first.
class PlayerViewVfx : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::ParticleSystem> cleanVfx;
    Engine::Ref<Engine::ParticleSystem> cashVfx;

    void PlayCleanVfx(bool play);
    // The cash effect, once.
    void Vfx_CashFly();

    void Awake() override;
};

} // namespace Game::Level
