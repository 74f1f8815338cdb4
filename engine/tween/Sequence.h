#pragma once

#include "engine/tween/Tween.h"

#include <memory>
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

    // Structure is fixed once the sequence has started; later additions are refused.
    bool Append(std::shared_ptr<Tween> tween);
    bool Join(std::shared_ptr<Tween> tween);
    bool Insert(double position, std::shared_ptr<Tween> tween);
    bool AppendInterval(double interval);

    bool Targets(std::uintptr_t key) const override;
    std::size_t ChildCount() const { return children_.size(); }

protected:
    void OnStartup() override;
    void OnRender(double position) override;
    void OnRenderEnd() override;
    void OnRewind() override;

private:
    struct Child {
        double start;
        double end;
        std::shared_ptr<Tween> tween;
    };

    bool Add(double position, std::shared_ptr<Tween> tween);
    void AdvanceTo(double position);
    void StepChildren(double position);

    std::vector<Child> children_;
    std::vector<double> ends_; // sorted child end times, the split points of a step
    double lastAdded_ = 0.0;
    double rendered_ = 0.0;
};

} // namespace Engine
