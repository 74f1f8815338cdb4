/*
 * Forwards timeline building to the sequence behind the handle and returns the handle for
 * chaining; with no sequence there, a call does nothing. The setters repeat the base ones to
 * return SequenceHandle, so Append can still follow them.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenPtr.h"

namespace Engine {

// Made only from a sequence, and a handle reaches nothing but the tween it was made for.
Sequence* SequenceHandle::GetSequence() const {
    return static_cast<Sequence*>(Get());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The child's delay and duration are read as it is added, so set its delay first.
    if (auto* sequence = GetSequence()) sequence->Append(TweenPtr<>(tween.Get()));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto* sequence = GetSequence()) sequence->Join(TweenPtr<>(tween.Get()));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float position, const TweenHandle& tween) {
    if (auto* sequence = GetSequence()) sequence->Insert(position, TweenPtr<>(tween.Get()));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float interval) {
    // The wait counts as the last thing added: on a 2 s timeline, AppendInterval(1) makes a
    // following Join start at 2 and a following Append at 3.
    if (auto* sequence = GetSequence()) sequence->AppendInterval(interval);
    return *this;
}

SequenceHandle& SequenceHandle::SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> callback) {
    TweenHandle::OnComplete(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::SetAutoKill(bool autoKill) {
    TweenHandle::SetAutoKill(autoKill);
    return *this;
}

SequenceHandle& SequenceHandle::SetIgnoreTimeScale(bool ignore) {
    TweenHandle::SetIgnoreTimeScale(ignore);
    return *this;
}

SequenceHandle& SequenceHandle::SetTarget(TweenTarget target) {
    TweenHandle::SetTarget(std::move(target));
    return *this;
}

} // namespace Engine
