/*
 * Stateless helpers that start and stop a level-up effect, each passing over a particle system or
 * object that is not set.
 */
#include "characters/common/StaffLevelUp.h"

#include "framework/sound/SoundLoaderManager.h"

namespace Game::Level {

void StaffLevelUp::Play(const Engine::Ref<Engine::ParticleSystem>& particles) {
    // Without a live sound manager the sound is skipped and the particles still play.
    if (SoundLoaderManager::ExistInstance()) SoundLoaderManager::I()->AddFxSound("role_up", false);
    if (Engine::ParticleSystem* effect = particles.Get()) effect->Play();
}

void StaffLevelUp::Play(const Engine::Ref<Engine::ParticleSystem>& particles,
                        const std::vector<Engine::Ref<Engine::GameObject>>& stars, int level) {
    Play(particles);
    // Levels count from 0 here: with three stars, level 1 shows the second, and level 3 hides them
    // all.
    for (std::size_t i = 0; i < stars.size(); ++i)
        Show(stars[i], static_cast<int>(i) == level);
}

void StaffLevelUp::Stop(const Engine::Ref<Engine::ParticleSystem>& particles) {
    if (Engine::ParticleSystem* effect = particles.Get()) effect->Stop();
}

void StaffLevelUp::Show(const Engine::Ref<Engine::GameObject>& object, bool show) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(show);
}

} // namespace Game::Level
