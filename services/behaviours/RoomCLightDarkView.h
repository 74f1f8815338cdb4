#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace Game::Behaviours {

// The sleep effect over a dark room: starts 2 s after the room goes dark, stops when it lights up.
class RoomCLightDarkView : public Engine::MonoBehaviour {
public:
    static constexpr float DelaySeconds = 2.0f;

    Engine::Ref<Engine::ParticleSystem> sleepVfx;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenHandle _delay;
};

} // namespace Game::Behaviours
