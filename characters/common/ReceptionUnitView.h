#pragma once

#include "characters/common/UnitView.h"
#include "engine/anim/ParticleSystem.h"

namespace Game::Level {

// A receptionist, with level-up particles (stopped when it wakes).
class ReceptionUnitView : public UnitView {
public:
    Engine::Ref<Engine::ParticleSystem> particles;

    // The sound "role_up" and the particles.
    void PlayUnitParticles();

    void Awake() override;
};

} // namespace Game::Level
