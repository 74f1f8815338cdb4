#pragma once

#include <deque>
#include <memory>

#include "engine/core/Vector2.h"

namespace TestSupport {

// A test's finger on the screen: taps and back-key presses go through Engine::Input, one
// change per frame, so the event system sees them as it sees a player's. Attached while it
// lives (it replaces any other input source); Input is reset when it goes.
class InjectedTouches {
public:
    InjectedTouches();
    ~InjectedTouches();
    InjectedTouches(const InjectedTouches&) = delete;
    InjectedTouches& operator=(const InjectedTouches&) = delete;

    // The finger touches the point (screen pixels, origin bottom-left) on the next frame and
    // lifts there on the frame after.
    void Tap(Engine::Vector2 point);
    void Back();
    // Every queued change has been played.
    bool Idle() const { return steps_->empty(); }

    struct Step {
        enum class Kind { Down, Up, Back } kind;
        Engine::Vector2 point;
    };

private:
    std::shared_ptr<std::deque<Step>> steps_ = std::make_shared<std::deque<Step>>();
};

} // namespace TestSupport
