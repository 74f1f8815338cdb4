#include "engine/tween/TweenHandle.h"

namespace Engine {

std::shared_ptr<Tween> TweenHandle::Get() const {
    auto tween = tween_.lock();
    return tween && !tween->IsKilled() ? tween : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Get()) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tween = Get()) tween->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = Get()) tween->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto tween = Get()) tween->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (auto tween = Get()) tween->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenTarget target) {
    if (auto tween = Get()) tween->target = std::move(target);
    return *this;
}

void TweenHandle::Pause() {
    if (auto tween = Get()) tween->Pause();
}

void TweenHandle::Play() {
    if (auto tween = Get()) tween->Play();
}

void TweenHandle::Restart() {
    if (auto tween = Get()) tween->Restart();
}

void TweenHandle::Complete() {
    if (auto tween = Get()) tween->Complete();
}

void TweenHandle::Kill(bool complete) {
    if (auto tween = Get()) tween->Kill(complete);
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto tween = Get();
    return tween && tween->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    auto tween = tween_.lock();
    return tween && tween->IsComplete();
}

double TweenHandle::Elapsed() const {
    auto tween = Get();
    return tween ? tween->Elapsed() : 0.0;
}

double TweenHandle::Duration() const {
    auto tween = tween_.lock();
    return tween ? tween->Duration() : 0.0;
}

} // namespace Engine
