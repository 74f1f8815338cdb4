/*
 * Passes calls on to the tween the handle refers to, looking it up anew each time. When there is
 * none, setters and controls do nothing and queries return false or 0.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenPtr.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* tween = Get()) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Written so that NaN becomes 0 as well as negative values.
    if (Tween* tween = Get()) tween->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* tween = Get()) tween->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* tween = Get()) tween->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (Tween* tween = Get()) tween->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenTarget target) {
    // Each step of a running tween checks this target first and kills the tween once it is no
    // longer alive.
    if (Tween* tween = Get()) tween->target = std::move(target);
    return *this;
}

void TweenHandle::Pause() {
    if (Tween* tween = Get()) tween->Pause();
}

void TweenHandle::Play() {
    // Elapsed time survives a pause, so the tween goes on from there; a completed one needs
    // Restart.
    if (Tween* tween = Get()) tween->Play();
}

// Restarting, completing and killing may run the tween's setters and callbacks, and those may
// drop the tween from its manager: it is kept alive until the call returns.
void TweenHandle::Restart() {
    if (TweenPtr<> tween{Get()}) tween->Restart();
}

void TweenHandle::Complete() {
    if (TweenPtr<> tween{Get()}) tween->Complete();
}

void TweenHandle::Kill(bool complete) {
    // With complete set, the end values and callback come before the tween is marked killed; a
    // nested tween is killed without them.
    if (TweenPtr<> tween{Get()}) tween->Kill(complete);
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    return tween && tween->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    const Tween* tween = Existing();
    return tween && tween->IsComplete();
}

double TweenHandle::Elapsed() const {
    const Tween* tween = Get();
    return tween ? tween->Elapsed() : 0.0;
}

double TweenHandle::Duration() const {
    const Tween* tween = Existing();
    // Leaves out the delay, which Elapsed includes: delay 0.5 and duration 2 finish at Elapsed
    // 2.5.
    return tween ? tween->Duration() : 0.0;
}

} // namespace Engine
