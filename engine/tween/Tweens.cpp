#include "engine/tween/Tweens.h"

namespace Engine {

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto tween = std::make_shared<Tween>(delay);
    tween->onComplete = std::move(callback);
    tween->ignoreTimeScale = ignoreTimeScale;
    return TweenHandle(TweenManager::Main().Add(std::move(tween)));
}

SequenceHandle Tweens::NewSequence() {
    return SequenceHandle(TweenManager::Main().Add(std::make_shared<Sequence>()));
}

int Tweens::Kill(std::uintptr_t targetKey, bool complete) {
    return TweenManager::Main().KillTarget(targetKey, complete);
}

} // namespace Engine
