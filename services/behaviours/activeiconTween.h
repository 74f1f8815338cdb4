#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Behaviours {

// An icon that plays its animation now and then: 2 s of animation, then `_times` s at rest (scale
// 1, in place), again and again while it shows.
class activeiconTween : public Engine::MonoBehaviour {
public:
    static constexpr float PlaySeconds = 2.0f;

    float _times = 0.0f;
    Engine::Ref<Engine::Animator> _animator;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Coroutine Loop();
    void Rest();

    Engine::CoroutineHandle _loop;
};

} // namespace Game::Behaviours
