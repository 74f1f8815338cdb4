/*
 * Measures each frame step from the clock, updates the time values, and only then calls the
 * listeners, so callbacks read the values of the current step.
 */
#include "framework/core/Timer.h"

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace Game::Core {
namespace {

double EngineClockMs() {
    return static_cast<double>(Engine::Clock::TickCountMs());
}

// Whole units of `unitsPerSecond` per second that the clock has reached at `ms`.
double Boundary(double ms, double unitsPerSecond) {
    return std::floor(ms * unitsPerSecond / 1000.0);
}

} // namespace

Timer::Timer() : Timer(&EngineClockMs) {}

Timer::Timer(ClockFunction clock) : _clock(clock ? std::move(clock) : ClockFunction(&EngineClockMs)) {
    // Starting from the current reading keeps the first step from counting the clock's whole past.
    _lastTime = GetTime();
}

void Timer::SetTimeScale(float value) {
    _scaleTime = value > 0.0f ? value : 0.0f;
}

void Timer::Update() {
    const double now = GetTime();
    const double previous = _lastTime;
    const double raw = (now - previous) / 1000.0;
    _unscaledTime += raw;
    _deltaTime = raw * _scaleTime;
    _lastTime = now;
    _time += _deltaTime;

    _tickListener.Invoke();
    // A step from 1999 to 2001 ms crosses from second 1 to 2 and ticks; one from 1900 to 4100
    // still ticks once.
    if (Boundary(now, 1.0) > Boundary(previous, 1.0)) {
        _oneSecondTickListener.Invoke();
        // The count starts at _minute, so the very first second tick also fires the minute tick;
        // after that it takes 60 second ticks.
        if (++_minuting >= _minute) {
            _minuting = 0;
            _oneMinuteTickListener.Invoke();
        }
    }
    if (Boundary(now, 3.0) > Boundary(previous, 3.0)) _customTickListener.Invoke();
}

void Timer::LateUpdate() {
    _postTickListener.Invoke();
}

void Timer::FixedUpdate() {
    _fixedTickListener.Invoke();
}

} // namespace Game::Core
