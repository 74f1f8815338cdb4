#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>

namespace Engine {

namespace {
constexpr double endTolerance = 1e-6; // as for a single tween's end
constexpr std::size_t kInsertionSortMost = 32;
} // namespace

Sequence::~Sequence() {
    // A child kept alive elsewhere (a caller's TweenPtr) must not report to a sequence that is gone.
    for (Child& child : Children())
        child.tween->parent_ = nullptr;
}

bool Sequence::Append(TweenPtr<> tween) {
    return Add(Duration(), std::move(tween));
}

bool Sequence::Join(TweenPtr<> tween) {
    return Add(lastAdded_, std::move(tween));
}

bool Sequence::Insert(double position, TweenPtr<> tween) {
    return Add(std::max(0.0, position), std::move(tween));
}

bool Sequence::AppendInterval(double interval) {
    if (IsStarted()) return false;
    lastAdded_ = Duration();
    SetDuration(Duration() + std::max(0.0, interval));
    return true;
}

bool Sequence::Add(double position, TweenPtr<> tween) {
    if (!tween || tween.get() == this) return false;
    if (IsStarted() || tween->IsNested() || tween->IsKilled()) {
        Log::Warning("Sequence: a tween can only be added to one sequence that has not started yet");
        return false;
    }
    tween->nested_ = true;
    tween->parent_ = this;
    const double end = position + tween->FullDuration();
    if (childCount_ == kInline && spilled_.empty()) {
        spilled_.reserve(2 * kInline);
        std::move(inline_.begin(), inline_.end(), std::back_inserter(spilled_));
    }
    if (spilled_.empty()) {
        inline_[childCount_] = {position, end, std::move(tween)};
    } else {
        spilled_.push_back({position, end, std::move(tween)});
        children_ = spilled_.data();
    }
    ++childCount_;
    lastAdded_ = position;
    SetDuration(std::max(Duration(), end));
    return true;
}

bool Sequence::Targets(std::uintptr_t key) const {
    if (Tween::Targets(key)) return true;
    const auto children = Children();
    return std::any_of(children.begin(), children.end(),
                       [key](const Child& child) { return child.tween->Targets(key); });
}

void Sequence::OnStartup() {
    // Stable, by start. Children nearly always come in order already (appended and joined), and
    // for a few an insertion sort takes no buffer from the heap as stable_sort does.
    const auto byStart = [](const Child& a, const Child& b) { return a.start < b.start; };
    const auto children = Children();
    if (children.size() > kInsertionSortMost) {
        std::stable_sort(children.begin(), children.end(), byStart);
    } else {
        for (std::size_t i = 1; i < children.size(); ++i)
            for (std::size_t j = i; j > 0 && byStart(children[j], children[j - 1]); --j)
                std::swap(children[j], children[j - 1]);
    }
    if (children.size() > kInline) {
        spilledEnds_.resize(children.size());
        ends_ = spilledEnds_.data();
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        ends_[i] = children[i].end;
    std::sort(ends_, ends_ + children.size());
    endCount_ = static_cast<std::uint32_t>(std::unique(ends_, ends_ + children.size()) - ends_);
    nextEnd_ = 0;
    rendered_ = 0.0;
}

void Sequence::OnRender(double position) {
    AdvanceTo(position);
}

void Sequence::OnRenderEnd() {
    AdvanceTo(Duration());
}

void Sequence::AdvanceTo(double position) {
    // The split points already rendered are the ones up to `rendered_` (a prefix: they are sorted).
    while (nextEnd_ < endCount_ && ends_[nextEnd_] <= rendered_)
        ++nextEnd_;
    while (nextEnd_ > 0 && ends_[nextEnd_ - 1] > rendered_)
        --nextEnd_;
    for (std::uint32_t i = nextEnd_; i < endCount_; ++i) {
        const double end = ends_[i];
        if (end >= position) break;
        StepChildren(end);
        if (IsKilled()) return;
    }
    StepChildren(position);
    rendered_ = position;
}

void Sequence::StepChildren(double position) {
    for (Child& child : Children()) {
        if (position < child.start) break; // sorted by start: the rest start later
        if (child.done) continue;
        Tween& tween = *child.tween;
        if (tween.IsComplete() || tween.IsKilled()) {
            child.done = true;
            continue;
        }
        const bool reachesEnd = position + endTolerance >= child.end;
        tween.GotoElapsed(reachesEnd ? tween.FullDuration() : position - child.start);
        // Read after the step: a completion callback may have restarted the child.
        child.done = tween.IsComplete() || tween.IsKilled();
        if (IsKilled()) return;
    }
}

void Sequence::OnChildRewound() {
    for (Child& child : Children())
        child.done = false;
}

void Sequence::OnRewind() {
    // Latest first, so a value tweened by several children ends at the first one's start.
    const auto children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        it->tween->Rewind();
    OnChildRewound();
    nextEnd_ = 0;
    rendered_ = 0.0;
}

} // namespace Engine
