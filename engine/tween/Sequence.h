#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPtr.h"

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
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
    Sequence();
    ~Sequence() override;

    // Structure is fixed once the sequence has started; later additions are refused.
    bool Append(TweenPtr<> tween);
    bool Join(TweenPtr<> tween);
    bool Insert(double position, TweenPtr<> tween);
    bool AppendInterval(double interval);

    bool Targets(std::uintptr_t key) const override;
    std::size_t ChildCount() const { return children_.size(); }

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
        double start;
        double end;
        TweenPtr<> tween;
        bool done = false;
    };

    bool Add(double position, TweenPtr<> tween);
    void AdvanceTo(double position);
    void StepChildren(double position);
    void OnChildRewound();

    // Both lists live in the sequence's own storage while they are short (a flight's two to
    // four tweens): stepping reads them without reaching into two more heap blocks.
    std::array<std::byte, 256> storage_;
    std::pmr::monotonic_buffer_resource resource_{storage_.data(), storage_.size()};
    std::pmr::vector<Child> children_{&resource_};
    std::pmr::vector<double> ends_{&resource_}; // sorted child end times, the split points of a step
    std::size_t nextEnd_ = 0;  // the first split point after `rendered_`
    double lastAdded_ = 0.0;
    double rendered_ = 0.0;
};

} // namespace Engine
