/*
 * Tracks playback as a flag plus a start time on the current world's clock, so nothing has to run
 * each frame: the end of a one-shot effect is worked out when isPlaying is asked.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

double Now() {
    World* world = World::Current();
    return world != nullptr ? world->time() : 0.0;
}

} // namespace

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayThis();
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true))
        system->PlayThis();
}

void ParticleSystem::PlayThis() {
    playing_ = true;
    startedAt_ = Now();
    ++playCount_;
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true))
        system->playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    // With duration 5 and a start at 12, a one-shot effect plays at 16.9 and has ended at 17.
    // playing_ stays set after that, so time() goes on growing until Stop or OnDisable.
    return playing_ && (loop || Now() - startedAt_ < static_cast<double>(duration));
}

float ParticleSystem::time() const {
    return playing_ ? static_cast<float>(Now() - startedAt_) : 0.0f;
}

void ParticleSystem::OnEnable() {
    EnabledRegistry<ParticleSystem>::Join(*this);
    if (playOnAwake) PlayThis();
}

void ParticleSystem::OnDisable() {
    EnabledRegistry<ParticleSystem>::Leave(*this);
    playing_ = false;
}

} // namespace Engine
