#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class MonoBehaviour;
class SceneObject;
class World;
struct RoutineState;

// A step-per-frame routine, written as a C++20 coroutine returning Coroutine:
//
//     Engine::Coroutine Blink() {
//         co_await Engine::WaitForSeconds(0.5f);
//         co_await Fade();            // nested: runs now, resumes here the frame it ends
//         co_await Engine::NextFrame();
//     }
//     StartCoroutine(Blink());
//
// A routine is lazy until started; started, it runs at once up to its first wait.
// Every wait lasts at least until the next frame, except WaitForEndOfFrame (end of
// this frame) and a nested routine that ends without waiting.
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind {
            None,
            NextFrame,
            Seconds,
            SecondsRealtime,
            Until,
            While,
            EndOfFrame,
            Delay,
            Routine
        };
        Kind kind = Kind::None;
        int frame = 0;      // frame the wait began
        double until = 0.0; // seconds (scaled or unscaled) or clock milliseconds for Delay
        std::function<bool()> predicate;
        std::uint64_t routine = 0;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        Handle parent;                   // resumed when this routine ends
        RoutineState* routine = nullptr; // shared by the whole nested chain

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    ~Coroutine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine (to stop it, or to wait for its end with co_await).
struct CoroutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;

    bool await_ready() const;
    void await_suspend(Coroutine::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Base of the waits below: suspends the routine with the given wait.
struct WaitAwaiter {
    Coroutine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting);
    void await_resume() const noexcept {}
};

// Resumes in the next frame's coroutine step (the engine's "yield null").
struct NextFrame : WaitAwaiter {
    NextFrame();
};
// Scaled game seconds (Time::timeScale applies).
struct WaitForSeconds : WaitAwaiter {
    explicit WaitForSeconds(float seconds);
};
// Unscaled seconds.
struct WaitForSecondsRealtime : WaitAwaiter {
    explicit WaitForSecondsRealtime(float seconds);
};
// Guards against a fault of the compiler this project builds with (GCC 12): inside a
// co_await expression, a temporary lambda whose captures need destroying (a shared_ptr,
// a string, a std::function) is destroyed twice. Lambdas capturing this, pointers or
// references are fine; otherwise name the lambda first and pass the name.
template <class F> constexpr void CheckPredicateTemporary() {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "co_await WaitUntil/WaitWhile: a temporary lambda with owning captures is destroyed twice by "
        "GCC 12; store the lambda in a local and pass that");
}

// Checked once per frame from the next frame on.
struct WaitUntil : WaitAwaiter {
    template <class F> explicit WaitUntil(F&& predicate) {
        CheckPredicateTemporary<F>();
        Set(Coroutine::Wait::Kind::Until, std::function<bool()>(std::forward<F>(predicate)));
    }

protected:
    void Set(Coroutine::Wait::Kind kind, std::function<bool()> predicate);
};
struct WaitWhile : WaitUntil {
    template <class F> explicit WaitWhile(F&& predicate) : WaitUntil(AlwaysTrue{}) {
        CheckPredicateTemporary<F>();
        Set(Coroutine::Wait::Kind::While, std::function<bool()>(std::forward<F>(predicate)));
    }

private:
    struct AlwaysTrue {
        bool operator()() const { return true; }
    };
};
// Resumes at the end of the current frame, after LateUpdate and deferred destroys.
struct WaitForEndOfFrame : WaitAwaiter {
    WaitForEndOfFrame();
};
// The awaitable delay: resumes on the main thread at the start of the first frame
// after the engine clock (virtual in headless runs) has moved on by milliseconds.
struct Delay : WaitAwaiter {
    explicit Delay(double milliseconds);
};

// Runs the routines of a world. Routines started by a behaviour stop when its object
// is deactivated or destroyed (not when it is only disabled); tasks (StartTask) run
// regardless of activation and stop only when their owner, if any, is destroyed.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(World& world);
    ~CoroutineScheduler();

    CoroutineHandle StartCoroutine(MonoBehaviour& owner, Coroutine routine);
    CoroutineHandle StartTask(Coroutine routine, const SceneObject* owner);
    void Stop(CoroutineHandle handle);
    void StopOwnedBy(const SceneObject& owner);
    void StopForObject(const GameObject& object); // behaviour routines of the object
    void StopAll();
    bool IsRunning(CoroutineHandle handle) const;
    std::size_t RunningCount() const;

    // Frame steps, called by the world.
    void ResumeDelays();
    void ResumeFrame();
    void ResumeEndOfFrame();
    void Sweep();

private:
    CoroutineHandle Start(Coroutine routine, const SceneObject* owner, bool stopsWithObject);
    bool IsDue(const RoutineState& state, Coroutine::Wait::Kind phaseKind) const;
    void Resume(RoutineState& state);
    void WakeWaitersOf(std::uint64_t id);

    World& world_;
    std::vector<std::unique_ptr<RoutineState>> routines_; // start order
    std::uint64_t nextId_ = 1;
};

// Starts a task on the current world (see CoroutineScheduler).
CoroutineHandle StartTask(Coroutine routine, const SceneObject* owner = nullptr);

} // namespace Engine
