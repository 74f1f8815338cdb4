#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenLerp.h"

#include <functional>
#include <utility>

namespace Engine {

// Tweens one value from what the getter reads when the tween starts (after its
// delay) to `end`, writing through the setter. The last step writes `end` itself.
template <class T> class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void OnStartup() override { start_ = getter_(); }
    void OnRender(double position) override { setter_(TweenLerp(start_, end_, EasedProgress(position))); }
    void OnRenderEnd() override { setter_(end_); }
    void OnRewind() override { setter_(start_); }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

} // namespace Engine
