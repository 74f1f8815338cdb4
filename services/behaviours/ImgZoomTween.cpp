/*
 * Chains one-shot sequences: each breath starts the next from its completion callback, for as long
 * as isTween holds.
 */
#include "services/behaviours/ImgZoomTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game::Behaviours {

void ImgZoomTween::OnEnable() {
    isTween = true;
    Breathe();
}

void ImgZoomTween::OnDisable() {
    // Cleared before the kill, so a completion callback that still ran would not start another
    // breath.
    isTween = false;
    Engine::Tweens::Kill(transform());
}

void ImgZoomTween::Breathe() {
    Engine::Transform& self = transform();
    // The sequence is targeted at this transform, which is what OnDisable kills by.
    Engine::SequenceHandle breath = Engine::Tweens::NewSequence();
    breath.Append(Engine::Tweens::DOScale(self, SmallScale, HalfBreathSeconds))
        .Append(Engine::Tweens::DOScale(self, 1.0f, HalfBreathSeconds))
        .SetTarget(Engine::Tweens::TargetOf(self))
        .OnComplete([this] {
            if (isTween) Breathe();
        });
}

} // namespace Game::Behaviours
