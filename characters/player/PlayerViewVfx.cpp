/*
 * Starts and stops the player's two particle systems, skipping one that is not set.
 */
#include "characters/player/PlayerViewVfx.h"

namespace Game::Level {

// Stopping both on waking keeps them quiet until a call asks for them.
void PlayerViewVfx::Awake() {
    if (Engine::ParticleSystem* clean = cleanVfx.Get()) clean->Stop();
    if (Engine::ParticleSystem* cash = cashVfx.Get()) cash->Stop();
}

void PlayerViewVfx::PlayCleanVfx(bool play) {
    Engine::ParticleSystem* clean = cleanVfx.Get();
    if (clean == nullptr) return;
    if (play) {
        clean->Play();
    } else {
        clean->Stop();
    }
}

void PlayerViewVfx::Vfx_CashFly() {
    if (Engine::ParticleSystem* cash = cashVfx.Get()) cash->Play();
}

} // namespace Game::Level
