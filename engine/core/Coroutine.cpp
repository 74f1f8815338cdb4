/*
 * Runs coroutines in steps, resuming each one when its wait is over. Start gives a routine its
 * RoutineState and runs it to its first wait; awaiters record that wait in the promise of the
 * suspended frame, and the phase methods test it through IsDue and call Resume. Nested coroutines
 * share one RoutineState, whose leaf names the innermost frame. Stopping or finishing only sets a
 * flag; Sweep later removes the state and destroys the frames.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

namespace Engine {

// One started routine: the root frame plus the innermost nested frame it waits in.
struct RoutineState {
    // Ids start at 1, so a default CoroutineHandle with id 0 matches no routine.
    std::uint64_t id = 0;
    // Owns the outermost frame. A nested Coroutine lives inside the frame that awaits it, so
    // destroying the root ends the whole chain.
    Coroutine root;
    Coroutine::Handle leaf;
    Ref<SceneObject> owner;
    // Tells a routine started without an owner, which may go on, from one whose owner is gone,
    // which must stop.
    bool hasOwner = false;
    bool stopsWithObject = false; // a behaviour's routine (not a task)
    // True while the routine's code is executing: it must not be resumed again, and Sweep must not
    // destroy its frame.
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

namespace {
// Absorbs rounding in clock sums: a wait until 2.0 is already due at 1.99999995.
constexpr double kTimeEpsilon = 1e-7;
using Kind = Coroutine::Wait::Kind;
} // namespace

// ---------------------------------------------------------------- Coroutine

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

void Coroutine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception so that the handlers below can sort it by type.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(std::string("coroutine: ") + error.what());
    } catch (...) {
        Log::Exception("coroutine: unknown exception");
    }
    // The whole nested chain ends: no parent resumes after a failed child.
    parent = {};
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineState* state = promise.routine;
    // Moves leaf back to the parent before control passes there, so the parent's next wait is the
    // one the scheduler reads.
    if (promise.parent) {
        if (state != nullptr) state->leaf = promise.parent;
        return promise.parent; // the parent goes on in this same frame
    }
    // Reached by the root, or by a nested frame whose exception cleared its parent. In the second
    // case the outer frames stay suspended until Sweep destroys them.
    if (state != nullptr) state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) {
    promise_type& child = handle_.promise();
    child.parent = parent;
    // The child inherits the state so that deeper nesting still updates the same leaf. Returning
    // its handle starts the child at once, without a trip through the scheduler.
    child.routine = parent.promise().routine;
    if (child.routine != nullptr) child.routine->leaf = handle_;
    return handle_;
}

// ---------------------------------------------------------------- waits

void WaitAwaiter::await_suspend(Coroutine::Handle waiting) {
    // Lets IsDue hold the routine back until a later frame.
    wait.frame = World::Require().frameCount();
    waiting.promise().wait = std::move(wait);
}

NextFrame::NextFrame() {
    wait.kind = Kind::NextFrame;
}

WaitForSeconds::WaitForSeconds(float seconds) {
    wait.kind = Kind::Seconds;
    // The deadline counts from construction, not from the co_await. Zero or negative seconds still
    // wait for the next frame, because IsDue compares frame numbers first.
    wait.until = World::Require().time() + seconds;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds) {
    wait.kind = Kind::SecondsRealtime;
    wait.until = World::Require().unscaledTime() + seconds;
}

void WaitUntil::Set(Kind kind, std::function<bool()> predicate) {
    wait.kind = kind;
    wait.predicate = std::move(predicate);
}

WaitForEndOfFrame::WaitForEndOfFrame() {
    wait.kind = Kind::EndOfFrame;
}

Delay::Delay(double milliseconds) {
    wait.kind = Kind::Delay;
    wait.until = Clock::PreciseMs() + std::max(0.0, milliseconds);
}

bool CoroutineHandle::await_ready() const {
    World* world = World::Current();
    // An unknown, stopped or finished routine counts as ready, so the awaiting one goes on without
    // suspending.
    return world == nullptr || !world->coroutines().IsRunning(*this);
}

void CoroutineHandle::await_suspend(Coroutine::Handle waiting) const {
    Coroutine::Wait& wait = waiting.promise().wait;
    // Clears what an earlier wait left behind, such as its predicate.
    wait = {};
    wait.kind = Kind::Routine;
    wait.frame = World::Require().frameCount();
    wait.routine = id;
}

CoroutineHandle StartTask(Coroutine routine, const SceneObject* owner) {
    return World::Require().coroutines().StartTask(std::move(routine), owner);
}

// ---------------------------------------------------------------- scheduler

CoroutineScheduler::CoroutineScheduler(World& world) : world_(world) {}

CoroutineScheduler::~CoroutineScheduler() = default;

CoroutineHandle CoroutineScheduler::StartCoroutine(MonoBehaviour& owner, Coroutine routine) {
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("coroutine not started: the object '" + owner.gameObject().name + "' is inactive");
        return {};
    }
    return Start(std::move(routine), &owner, true);
}

CoroutineHandle CoroutineScheduler::StartTask(Coroutine routine, const SceneObject* owner) {
    return Start(std::move(routine), owner, false);
}

CoroutineHandle CoroutineScheduler::Start(Coroutine routine, const SceneObject* owner, bool stopsWithObject) {
    // An empty or completed coroutine has nothing to resume and gets the handle with id 0.
    if (!routine.IsValid() || routine.handle().done()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->leaf = routine.handle();
    state->root = std::move(routine);
    state->owner = Ref<SceneObject>(const_cast<SceneObject*>(owner));
    state->hasOwner = owner != nullptr;
    state->stopsWithObject = stopsWithObject;
    // Must be set before the first Resume, since nested awaits and the final suspend reach the
    // state through the promise.
    state->leaf.promise().routine = state.get();
    // Refers to the heap object, so it stays valid when routines_ grows, even if the routine
    // starts others during Resume.
    RoutineState& started = *state;
    routines_.push_back(std::move(state));
    Resume(started); // runs at once, up to its first wait
    return CoroutineHandle{started.id};
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    for (auto& state : routines_) {
        // Only marks the routine, which lets it stop itself while its own frame is executing.
        if (state->id == handle.id) state->stopped = true;
    }
}

void CoroutineScheduler::StopOwnedBy(const SceneObject& owner) {
    for (auto& state : routines_) {
        if (state->hasOwner && state->owner.Handle() == owner.Handle()) state->stopped = true;
    }
}

void CoroutineScheduler::StopForObject(const GameObject& object) {
    for (auto& state : routines_) {
        if (!state->stopsWithObject || state->stopped) continue;
        const auto* behaviour = dynamic_cast<const MonoBehaviour*>(state->owner.Get());
        // A null behaviour means the owner is gone or is no MonoBehaviour; such a routine is
        // stopped too, whichever object was passed.
        if (behaviour == nullptr || &behaviour->gameObject() == &object) state->stopped = true;
    }
}

void CoroutineScheduler::StopAll() {
    for (auto& state : routines_)
        state->stopped = true;
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& state) {
        return state->id == handle.id && !state->stopped && !state->finished;
    });
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& state) {
        return !state->stopped && !state->finished;
    }));
}

bool CoroutineScheduler::IsDue(const RoutineState& state, Kind phaseKind) const {
    const Coroutine::Wait& wait = state.leaf.promise().wait;
    const bool nextFrame = world_.frameCount() > wait.frame;
    switch (wait.kind) {
    // The wait was cleared by Resume and no new one has been recorded.
    case Kind::None:
        return false;
    case Kind::EndOfFrame:
        return phaseKind == Kind::EndOfFrame;
    case Kind::Delay:
        return phaseKind == Kind::Delay && Clock::PreciseMs() + kTimeEpsilon >= wait.until;
    default:
        break;
    }
    // The remaining kinds belong to the frame phase and need a later frame: a wait begun in frame
    // 10 is first tested in frame 11.
    if (phaseKind != Kind::NextFrame || !nextFrame) return false;
    switch (wait.kind) {
    case Kind::NextFrame:
        return true;
    case Kind::Seconds:
        return world_.time() + kTimeEpsilon >= wait.until;
    case Kind::SecondsRealtime:
        return world_.unscaledTime() + kTimeEpsilon >= wait.until;
    case Kind::Until:
        // User code that may throw; ResumePhase catches a std::exception, logs it and stops the
        // routine.
        return wait.predicate();
    case Kind::While:
        return !wait.predicate();
    case Kind::Routine:
        return !IsRunning(CoroutineHandle{wait.routine});
    default:
        return false;
    }
}

void CoroutineScheduler::Resume(RoutineState& state) {
    // Cleared before resuming, because the body records its next wait during the call and clearing
    // afterwards would erase it.
    state.leaf.promise().wait.kind = Kind::None;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // Waiters of a routine stopped while suspended are not woken here; ResumeFrame finds them due
    // through IsRunning.
    if (state.finished) WakeWaitersOf(state.id);
}

void CoroutineScheduler::WakeWaitersOf(std::uint64_t id) {
    // A routine waiting for this one goes on in the same frame it ended.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // Indexing survives a resumed routine appending to routines_, which could invalidate
        // iterators.
        RoutineState& state = *routines_[i];
        if (state.running || state.stopped || state.finished) continue;
        const Coroutine::Wait& wait = state.leaf.promise().wait;
        // Wakes chains by recursion: if C waits for B and B for A, the end of A resumes B, and if
        // B then ends, C follows.
        if (wait.kind == Kind::Routine && wait.routine == id) Resume(state);
    }
}

namespace {
bool OwnerLets(const RoutineState& state) {
    if (!state.hasOwner) return true;
    const SceneObject* owner = state.owner.Get();
    if (owner == nullptr) return false;
    // A task needs only a living owner; activation matters just for behaviour routines.
    if (!state.stopsWithObject) return true;
    const auto* behaviour = dynamic_cast<const MonoBehaviour*>(owner);
    return behaviour == nullptr || behaviour->gameObject().activeInHierarchy();
}

void ResumePhase(std::vector<std::unique_ptr<RoutineState>>& routines, Kind phase,
                 const std::function<bool(const RoutineState&)>& due,
                 const std::function<void(RoutineState&)>& resume) {
    // Routines started during the walk are appended; they already ran up to their first wait.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineState& state = *routines[i];
        if (state.running || state.stopped || state.finished) continue;
        // Checked before the wait, so no predicate runs for a routine whose owner is gone or
        // inactive.
        if (!OwnerLets(state)) {
            state.stopped = true;
            continue;
        }
        bool isDue = false;
        try {
            isDue = due(state);
        } catch (const std::exception& error) {
            Log::Exception(std::string("coroutine wait: ") + error.what());
            state.stopped = true;
        }
        if (isDue) resume(state);
    }
}
} // namespace

void CoroutineScheduler::ResumeDelays() {
    ResumePhase(
        routines_, Kind::Delay, [&](const RoutineState& s) { return IsDue(s, Kind::Delay); },
        [&](RoutineState& s) { Resume(s); });
}

void CoroutineScheduler::ResumeFrame() {
    ResumePhase(
        routines_, Kind::NextFrame, [&](const RoutineState& s) { return IsDue(s, Kind::NextFrame); },
        [&](RoutineState& s) { Resume(s); });
}

void CoroutineScheduler::ResumeEndOfFrame() {
    ResumePhase(
        routines_, Kind::EndOfFrame, [&](const RoutineState& s) { return IsDue(s, Kind::EndOfFrame); },
        [&](RoutineState& s) { Resume(s); });
}

void CoroutineScheduler::Sweep() {
    std::vector<std::unique_ptr<RoutineState>> ended;
    std::erase_if(routines_, [&](std::unique_ptr<RoutineState>& state) {
        // A running routine stays in the list, even when stopped, until a later sweep finds it
        // suspended.
        if (state->running || !(state->stopped || state->finished)) return false;
        ended.push_back(std::move(state));
        return true;
    });
    // Frames are destroyed last: their locals' destructors may start or stop routines.
    ended.clear();
}

} // namespace Engine
