#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/SequenceHandle.h"

namespace Game::Behaviours {

// An icon that breathes while shown: down to 0.8 of its size in 1 s, back in 1 s, again and again.
class ImgZoomTween : public Engine::MonoBehaviour {
public:
    static constexpr float SmallScale = 0.8f;
    static constexpr float HalfBreathSeconds = 1.0f;

    bool isTween = false; // a breath is running

    void OnEnable() override;
    void OnDisable() override;

private:
    void Breathe();
};

} // namespace Game::Behaviours
