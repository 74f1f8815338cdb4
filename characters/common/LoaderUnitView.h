#pragma once

#include <vector>

#include "characters/common/RoleSkinView.h"
#include "characters/common/UnitStaffView.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// A loader: level-up particles and stars and its skins by level, as a cleaner's.
class LoaderUnitView : public UnitStaffView {
public:
    Engine::Ref<Engine::ParticleSystem> particles;
    std::vector<Engine::Ref<Engine::GameObject>> stars;
    Engine::Ref<RoleSkinView> skinView;

    void PlayUnitParticles(int lvl);
    void PlaySkinView(int lvl);
};

} // namespace Game::Level
