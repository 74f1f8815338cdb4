/*
 * Plays scripted taps and back presses into Engine::Input. Tap and Back append steps to a queue
 * shared with the installed QueueSource, and each poll takes one step from the front and writes it
 * into that frame.
 */
#include "tests/support/InjectedTouches.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"

namespace TestSupport {
namespace {

// Down and Up use the same finger id, so a release ends the press before it.
constexpr int kFinger = 0;

// Plays one queued change per frame.
class QueueSource : public Engine::InputSource {
public:
    explicit QueueSource(std::shared_ptr<std::deque<InjectedTouches::Step>> steps) : steps_(std::move(steps)) {}

    void Poll(double, Engine::InputFrame& frame) override {
        if (steps_->empty()) return;
        // Copied, because pop_front destroys the element a reference would point to.
        const InjectedTouches::Step step = steps_->front();
        steps_->pop_front();
        switch (step.kind) {
        case InjectedTouches::Step::Kind::Down: frame.Press(kFinger, step.point); break;
        case InjectedTouches::Step::Kind::Up: frame.Release(kFinger, step.point); break;
        case InjectedTouches::Step::Kind::Back: frame.PressBack(); break;
        }
    }

private:
    std::shared_ptr<std::deque<InjectedTouches::Step>> steps_;
};

} // namespace

InjectedTouches::InjectedTouches() {
    // Input owns the source while this object keeps the queue too, so shared ownership keeps the
    // queue valid for whichever lasts longer.
    Engine::Input::SetSource(std::make_unique<QueueSource>(steps_));
}

InjectedTouches::~InjectedTouches() {
    Engine::Input::Reset();
}

void InjectedTouches::Tap(Engine::Vector2 point) {
    // Two steps put the press and the release in different frames, so three taps need six polls
    // before Idle is true.
    steps_->push_back({Step::Kind::Down, point});
    steps_->push_back({Step::Kind::Up, point});
}

void InjectedTouches::Back() {
    steps_->push_back({Step::Kind::Back, {}});
}

} // namespace TestSupport
