// Frame step cost of the game's Timer with 1,000 listeners on every list, and proof that a
// step allocates nothing: every allocation of the program is counted, and a benchmark fails
// when a measured step made one.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/Timer.h"

namespace {
std::atomic<long long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Game::Core::Timer;

constexpr int kListeners = 1000;

struct Listener {
    long long calls = 0;
    void OnTick() { ++calls; }
};

// A timer on a clock the benchmark moves, with kListeners on each of the six lists.
struct Rig {
    double clockMs = 0.0;
    Timer timer{[this] { return clockMs; }};
    std::vector<Listener> listeners = std::vector<Listener>(kListeners);

    Rig() {
        for (Listener& l : listeners) {
            timer.TICK() += {&l, &Listener::OnTick};
            timer.POST_TICK() += {&l, &Listener::OnTick};
            timer.FIXED_TICK() += {&l, &Listener::OnTick};
            timer.ONE_SECOND_TICK() += {&l, &Listener::OnTick};
            timer.ONE_MINUTE_TICK() += {&l, &Listener::OnTick};
            timer.CUSTOM_TICK() += {&l, &Listener::OnTick};
        }
    }
    long long Calls() const {
        long long total = 0;
        for (const Listener& l : listeners)
            total += l.calls;
        return total;
    }
};

// Steps the timer by `stepMs` per frame; reports listener calls and allocations.
void RunSteps(benchmark::State& state, double stepMs, bool lateAndFixed) {
    Rig rig;
    long long measuredAllocations = 0;
    for (auto _ : state) {
        rig.clockMs += stepMs;
        const long long before = allocations.load(std::memory_order_relaxed);
        rig.timer.Update();
        if (lateAndFixed) {
            rig.timer.LateUpdate();
            rig.timer.FixedUpdate();
        }
        measuredAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    const long long calls = rig.Calls();
    state.SetItemsProcessed(calls);
    state.counters["listener_calls_per_step"] =
        static_cast<double>(calls) / static_cast<double>(state.iterations());
    state.counters["ns_per_listener_call"] = benchmark::Counter(
        static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(measuredAllocations);
    if (measuredAllocations != 0) state.SkipWithError("a frame step allocated");
}

// A 16 ms frame inside one third of a second: TICK only (1,000 calls).
void BM_TimerStepTickOnly(benchmark::State& state) {
    RunSteps(state, 0.001, false);
}
BENCHMARK(BM_TimerStepTickOnly);

// Every frame crosses a second: TICK, ONE_SECOND_TICK, CUSTOM_TICK (and a minute every 60).
void BM_TimerStepEveryTick(benchmark::State& state) {
    RunSteps(state, 1000.0, false);
}
BENCHMARK(BM_TimerStepEveryTick);

// A whole engine frame: frame step, late step and fixed step.
void BM_TimerFrameWithLateAndFixed(benchmark::State& state) {
    RunSteps(state, 1000.0, true);
}
BENCHMARK(BM_TimerFrameWithLateAndFixed);

// Subscribers that leave and come back every frame (states ending and starting): the
// cleared slots are compacted in place, still without allocating.
void BM_TimerStepWithChurn(benchmark::State& state) {
    Rig rig;
    long long measuredAllocations = 0;
    for (auto _ : state) {
        rig.clockMs += 16.0;
        const long long before = allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < 10; ++i) {
            Listener& l = rig.listeners[static_cast<std::size_t>(i * 97)];
            rig.timer.TICK() -= {&l, &Listener::OnTick};
        }
        rig.timer.Update();
        for (int i = 0; i < 10; ++i) {
            Listener& l = rig.listeners[static_cast<std::size_t>(i * 97)];
            rig.timer.TICK() += {&l, &Listener::OnTick};
        }
        measuredAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations"] = static_cast<double>(measuredAllocations);
    if (measuredAllocations != 0) state.SkipWithError("a frame step allocated");
}
BENCHMARK(BM_TimerStepWithChurn);

} // namespace
