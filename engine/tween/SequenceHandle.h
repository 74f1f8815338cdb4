#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

// A handle on a sequence: builds its timeline and configures it like any tween.
// Adding a tween hands it to the sequence (it stops running on its own).
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence* sequence) : TweenHandle(sequence) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float position, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float interval);

    SequenceHandle& SetDelay(float seconds);
    SequenceHandle& OnComplete(std::function<void()> callback);
    SequenceHandle& SetAutoKill(bool autoKill);
    SequenceHandle& SetIgnoreTimeScale(bool ignore);
    SequenceHandle& SetTarget(TweenTarget target);

private:
    Sequence* GetSequence() const;
};

} // namespace Engine
