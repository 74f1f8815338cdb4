#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

#include <cstdint>
#include <functional>

namespace Engine {

class Sequence;
template <class T> class TweenPtr;

// One animation on the tween timeline: a wait of `delay` seconds, then `Duration()`
// seconds of rendering, then completion (the end value exactly, then `onComplete`).
// A plain Tween renders nothing: it is the delayed call. Tweener<T> animates a
// value, Sequence a timeline of other tweens. Tweens live in their manager's pool, are
// owned by the manager (or by the sequence they were added to) and reached through handles.
class Tween {
public:
    explicit Tween(float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Ease ease = Ease::Linear;
    float delay = 0.0f;
    bool autoKill = true;         // killed as soon as it completes
    bool ignoreTimeScale = false; // runs on unscaled frame time
    std::function<void()> onComplete;
    TweenTarget target;

    double Duration() const { return duration_; }
    double FullDuration() const { return delay + duration_; }
    double Elapsed() const { return elapsed_; } // delay included
    bool IsPlaying() const { return playing_ && !complete_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    bool IsNested() const { return nested_; }

    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start values (when already started) and playing from the beginning.
    void Restart();
    // Jumps to the end: end values, then completion callbacks. Ignored when nested.
    void Complete();
    void Kill(bool complete = false);

    // Moves the tween forward by dt seconds of its own time.
    void Advance(double dt);
    // Moves the tween forward to `elapsed` seconds since its start (delay included).
    void GotoElapsed(double elapsed);

    virtual bool Targets(std::uintptr_t key) const { return key != 0 && target.key == key; }

protected:
    virtual void OnStartup() {}
    // Renders `position` seconds into the tween, 0 <= position < Duration().
    virtual void OnRender(double position) {}
    virtual void OnRenderEnd() {}
    virtual void OnRewind() {}
    // The eased linear progress of `position`.
    float EasedProgress(double position) const;
    void SetDuration(double duration) { duration_ = duration; }
    bool IsStarted() const { return started_; }

private:
    friend class Sequence;
    template <class T> friend class TweenPtr;
    void Rewind();

    double duration_;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool complete_ = false;
    bool playing_ = true;
    bool killed_ = false;
    bool nested_ = false;
    Sequence* parent_ = nullptr; // the sequence it was added to, told when it is rewound
    std::uint32_t owners_ = 0;   // counted by TweenPtr
};

} // namespace Engine
