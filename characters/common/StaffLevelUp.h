#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// The level-up show of the hired workers' views: the sound "role_up", the particles, and of
// the level stars only the one at index level (when stars are given).
class StaffLevelUp {
public:
    static void Play(const Engine::Ref<Engine::ParticleSystem>& particles);
    static void Play(const Engine::Ref<Engine::ParticleSystem>& particles,
                     const std::vector<Engine::Ref<Engine::GameObject>>& stars, int level);
    static void Stop(const Engine::Ref<Engine::ParticleSystem>& particles);
    static void Show(const Engine::Ref<Engine::GameObject>& object, bool show);
};

} // namespace Game::Level
