#pragma once

#include <vector>

#include "characters/common/RoleSkinView.h"
#include "characters/common/UnitView.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace Game::Level {

// A cleaner: level-up particles and stars, the cleaning and booster effects, its skins by
// level and the prop it feeds with.
class CleanerUnitView : public UnitView {
public:
    Engine::Ref<Engine::ParticleSystem> particles;
    std::vector<Engine::Ref<Engine::GameObject>> stars; // one per level
    Engine::Ref<Engine::GameObject> clearVfx;
    Engine::Ref<Engine::GameObject> chickenBloodVfx;
    Engine::Ref<RoleSkinView> skinView;
    Engine::Ref<Engine::GameObject> prop;

    // The sound "role_up", the particles, and only the star of the level.
    void PlayUnitParticles(int lvl);
    void PlaySkinView(int lvl);
    void PlayClearVfx(bool show);
    void PlayChickenBloodVfx(bool show);
    void Feed(bool show) override;

    void Awake() override;
};

} // namespace Game::Level
