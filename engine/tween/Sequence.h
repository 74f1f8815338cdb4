#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPtr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// A timeline of tweens. Append puts a tween at the current end, Join at the
// position of the last thing added, Insert at a given position, AppendInterval
// adds a wait at the end. The timeline itself runs linearly; each child keeps
// its own delay and ease. Children start (read their start values) when the
// timeline reaches them, so consecutive tweens of one value chain correctly.
// A long frame is split at every child's end, so children complete in time
// order (ties in the order they were added) and the sequence completes last.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}
    ~Sequence() override;

    // Structure is fixed once the sequence has started; later additions are refused.
    bool Append(TweenPtr<> tween);
    bool Join(TweenPtr<> tween);
    bool Insert(double position, TweenPtr<> tween);
    bool AppendInterval(double interval);

    bool Targets(std::uintptr_t key) const override;
    std::size_t ChildCount() const { return childCount_; }

protected:
    void OnStartup() override;
    void OnRender(double position) override;
    void OnRenderEnd() override;
    void OnRewind() override;

private:
    friend class Tween;

    // A child that completed or was killed is `done`: later steps pass it by without reaching
    // into it. Rewinding the child (the sequence's restart, or the child's own) clears it.
    struct Child {
        double start = 0.0;
        double end = 0.0;
        TweenPtr<> tween;
        bool done = false;
    };

    bool Add(double position, TweenPtr<> tween);
    void AdvanceTo(double position);
    void StepChildren(double position);
    void OnChildRewound();
    std::span<Child> Children() { return {children_, childCount_}; }
    std::span<const Child> Children() const { return {children_, childCount_}; }

    // A flight is two to four tweens: its children and split points live here, next to each
    // other and to the fields a step reads, so a step reaches into no other block. A longer
    // timeline moves them to the heap once, before it starts.
    static constexpr std::size_t kInline = 4;

    Child* children_ = inline_.data();
    double* ends_ = inlineEnds_.data(); // sorted child end times, the split points of a step
    std::uint32_t childCount_ = 0;
    std::uint32_t endCount_ = 0;
    std::uint32_t nextEnd_ = 0; // the first split point after `rendered_`
    double rendered_ = 0.0;
    std::array<double, kInline> inlineEnds_{};
    std::array<Child, kInline> inline_{};
    double lastAdded_ = 0.0;
    std::vector<Child> spilled_; // the children, once there are more than kInline
    std::vector<double> spilledEnds_;
};

} // namespace Engine
