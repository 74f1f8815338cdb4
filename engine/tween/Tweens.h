#pragma once

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <memory>

namespace Engine {

// Creating tweens on the main tween manager (advanced by the frame loop).
// Every tween starts playing at once; configure it through the returned handle
// in the same frame (delay and ease are read when the tween starts).
class Tweens {
public:
    // Any value with + - and * float (or its own TweenLerp), through a getter and a setter.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                          float duration, TweenTarget target = {}) {
        auto tween =
            std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), std::move(end), duration);
        tween->target = std::move(target);
        return TweenHandle(TweenManager::Main().Add(std::move(tween)));
    }

    // Calls `callback` once after `delay` seconds (scaled time unless told otherwise).
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static SequenceHandle NewSequence();

    // Kills every tween of the target; with `complete`, each first jumps to its end.
    static int Kill(std::uintptr_t targetKey, bool complete = false);
};

} // namespace Engine
