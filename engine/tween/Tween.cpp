#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"

#include <algorithm>

namespace Engine {

namespace {
// Frame times are floats summed in double; a tween ends on the frame that reaches
// its duration up to this much rounding, never one frame late.
constexpr double endTolerance = 1e-6;
} // namespace

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

void Tween::Advance(double dt) {
    if (killed_ || complete_) return;
    GotoElapsed(elapsed_ + std::max(0.0, dt));
}

void Tween::GotoElapsed(double elapsed) {
    if (killed_ || complete_) return;
    if (!target.IsAlive()) {
        Kill();
        return;
    }
    elapsed_ = elapsed;
    if (elapsed_ < delay) return;
    if (!started_) {
        started_ = true;
        OnStartup();
        if (killed_) return;
    }
    const double position = elapsed_ - delay;
    if (position + endTolerance < duration_) {
        OnRender(position);
        return;
    }
    elapsed_ = FullDuration();
    OnRenderEnd();
    if (killed_) return;
    complete_ = true;
    if (onComplete) {
        auto callback = onComplete; // the callback may replace or kill this tween
        callback();
    }
}

float Tween::EasedProgress(double position) const {
    if (duration_ <= 0.0) return 1.0f;
    return EvaluateEase(ease, static_cast<float>(position / duration_));
}

void Tween::Rewind() {
    elapsed_ = 0.0;
    complete_ = false;
    if (started_ && target.IsAlive()) OnRewind();
    if (parent_) parent_->OnChildRewound(); // it runs again in its sequence
}

void Tween::Restart() {
    if (killed_) return;
    Rewind();
    playing_ = true;
}

void Tween::Complete() {
    if (killed_ || complete_ || nested_) return;
    GotoElapsed(FullDuration());
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    killed_ = true;
    playing_ = false;
}

} // namespace Engine
