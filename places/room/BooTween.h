#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"

namespace Game::Level {

// The pop of a newly built or upgraded place, on the object holding its meshes: it starts
// small and low, jumps up, lands, bounces once and settles (1.25 s), then runs the callback.
// PlayClearVfx plays the clearing effect above a cleaned item.
class BooTween : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> booVfx;
    Engine::Ref<Engine::GameObject> clearVfx;

    void PlayTween(std::function<void()> action);
    void PlayClearVfx(Engine::Vector3 position);

    void Awake() override;
    void OnDisable() override;

    static constexpr float Duration = 1.25f;
    static void Register();

private:
    static void Play(Engine::GameObject* effect);
    static void Stop(Engine::GameObject* effect);

    Engine::SequenceHandle Se_tween;
    std::function<void()> _action;
};

} // namespace Game::Level
