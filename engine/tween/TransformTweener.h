#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenLerp.h"

#include <utility>

namespace Engine {

// Tweens one property of a transform (position, rotation, scale) from its value when the
// tween starts to `end`, like Tweener<T>, but with the property's accessors bound at compile
// time: no std::function to allocate when made nor to call through on every step (coins and
// packs fly by the hundreds). A transform gone mid-flight is left alone.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
class TransformTweener final : public Tween {
public:
    TransformTweener(Transform& transform, T end, float duration)
        : Tween(duration), transform_(transform), end_(std::move(end)) {}

protected:
    void OnStartup() override {
        if (Transform* transform = transform_.Get()) start_ = (transform->*Get)();
    }
    void OnRender(double position) override { Write(TweenLerp(start_, end_, EasedProgress(position))); }
    void OnRenderEnd() override { Write(end_); }
    void OnRewind() override { Write(start_); }

private:
    void Write(const T& value) {
        if (Transform* transform = transform_.Get()) (transform->*Set)(value);
    }

    Ref<Transform> transform_;
    T start_{};
    T end_;
};

} // namespace Engine
