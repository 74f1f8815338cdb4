#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace Engine {

// A caller's handle on a tween. It does not keep the tween alive: once the tween
// is killed (by itself, auto-kill, its target dying or kill-by-target) the handle
// reads as inactive and every call on it does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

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

    bool IsActive() const; // exists and not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    double Elapsed() const;
    double Duration() const;

    // The tween itself, or null once it is gone.
    std::shared_ptr<Tween> Get() const;

protected:
    std::weak_ptr<Tween> tween_;
};

} // namespace Engine
