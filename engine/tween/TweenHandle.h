#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPool.h"

#include <cstdint>
#include <functional>

namespace Engine {

// A caller's handle on a tween. It does not keep the tween alive: once the tween
// is killed (by itself, auto-kill, its target dying or kill-by-target) the handle
// reads as inactive and every call on it does nothing. It holds the tween's address
// and the serial of its pool block: once the tween is destroyed the block's serial
// moves on, so a handle never reaches a tween that is gone, nor a later one that
// took its block.
class TweenHandle {
public:
    TweenHandle() = default;
    // A handle on a live tween made by a TweenPool.
    explicit TweenHandle(Tween* tween) : tween_(tween), serial_(tween ? TweenPool::SerialOf(tween) : 0) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetIgnoreTimeScale(bool ignore);
    TweenHandle& SetTarget(TweenTarget target);

    void Pause();
    void Play();
    void Restart();
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return Get() != nullptr; } // exists and not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    double Elapsed() const;
    double Duration() const;

    // The tween itself, or null once it is killed or gone.
    Tween* Get() const {
        Tween* tween = Existing();
        return tween && !tween->IsKilled() ? tween : nullptr;
    }

private:
    // The tween while it exists (killed or not).
    Tween* Existing() const { return tween_ && TweenPool::SerialOf(tween_) == serial_ ? tween_ : nullptr; }

    Tween* tween_ = nullptr;
    std::uint32_t serial_ = 0;
};

} // namespace Engine
