#pragma once

#include "characters/common/UnitView.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// A stationary waiter: particles (no sound) and the prop it serves with.
class WaiterUnitView : public UnitView {
public:
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::GameObject> prop;

    void PlayUnitParticles();
    void Drink(bool show) override;
};

} // namespace Game::Level
