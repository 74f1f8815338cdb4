#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr double endTolerance = 1e-6; // as for a single tween's end
}

Sequence::Sequence() : Tween(0.0f) {}

bool Sequence::Append(std::shared_ptr<Tween> tween) {
    return Add(Duration(), std::move(tween));
}

bool Sequence::Join(std::shared_ptr<Tween> tween) {
    return Add(lastAdded_, std::move(tween));
}

bool Sequence::Insert(double position, std::shared_ptr<Tween> tween) {
    return Add(std::max(0.0, position), std::move(tween));
}

bool Sequence::AppendInterval(double interval) {
    if (IsStarted()) return false;
    lastAdded_ = Duration();
    SetDuration(Duration() + std::max(0.0, interval));
    return true;
}

bool Sequence::Add(double position, std::shared_ptr<Tween> tween) {
    if (!tween || tween.get() == this) return false;
    if (IsStarted() || tween->IsNested() || tween->IsKilled()) {
        Log::Warning("Sequence: a tween can only be added to one sequence that has not started yet");
        return false;
    }
    tween->nested_ = true;
    const double end = position + tween->FullDuration();
    children_.push_back({position, end, std::move(tween)});
    lastAdded_ = position;
    SetDuration(std::max(Duration(), end));
    return true;
}

bool Sequence::Targets(std::uintptr_t key) const {
    if (Tween::Targets(key)) return true;
    return std::any_of(children_.begin(), children_.end(),
                       [key](const Child& child) { return child.tween->Targets(key); });
}

void Sequence::OnStartup() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Child& a, const Child& b) { return a.start < b.start; });
    ends_.clear();
    for (const Child& child : children_)
        ends_.push_back(child.end);
    std::sort(ends_.begin(), ends_.end());
    ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
    rendered_ = 0.0;
}

void Sequence::OnRender(double position) {
    AdvanceTo(position);
}

void Sequence::OnRenderEnd() {
    AdvanceTo(Duration());
}

void Sequence::AdvanceTo(double position) {
    for (double end : ends_) {
        if (end <= rendered_) continue;
        if (end >= position) break;
        StepChildren(end);
        if (IsKilled()) return;
    }
    StepChildren(position);
    rendered_ = position;
}

void Sequence::StepChildren(double position) {
    for (Child& child : children_) {
        if (position < child.start) break; // sorted by start: the rest start later
        Tween& tween = *child.tween;
        if (tween.IsComplete() || tween.IsKilled()) continue;
        const bool reachesEnd = position + endTolerance >= child.end;
        tween.GotoElapsed(reachesEnd ? tween.FullDuration() : position - child.start);
        if (IsKilled()) return;
    }
}

void Sequence::OnRewind() {
    // Latest first, so a value tweened by several children ends at the first one's start.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        it->tween->Rewind();
    rendered_ = 0.0;
}

} // namespace Engine
