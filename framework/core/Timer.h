#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "framework/core/ListenerEvent.h"
#include "framework/core/OneListener.h"

namespace Game::Core {

// The one clock of the game and the one source of periodic calls. The start behaviour calls
// Update, LateUpdate and FixedUpdate from its engine callbacks; everything that counts time
// adds a callback to one of the six lists when it starts and removes it when it ends:
//
//     _timer->TICK() += {this, &RoomOccupiedState::OnTick};
//     _timer->TICK() -= {this, &RoomOccupiedState::OnTick};
//
// The clock is a 64-bit monotonic millisecond count held in a double (the engine's tick count
// by default; tests pass their own). Second, minute and third-of-a-second ticks fall on whole
// units of that clock, at most one of each per frame step; the time scale changes only Time
// and DeltaTime. A frame step allocates nothing.
class Timer : public Engine::Object {
public:
    using Ticks = Events::OneListener<>;
    using TickEvent = Events::ListenerEvent<Ticks>;
    // Milliseconds of a monotonic clock.
    using ClockFunction = std::function<double()>;

    Timer();
    explicit Timer(ClockFunction clock);

    TickEvent TICK() { return TickEvent(_tickListener); }
    TickEvent POST_TICK() { return TickEvent(_postTickListener); }
    TickEvent FIXED_TICK() { return TickEvent(_fixedTickListener); }
    TickEvent ONE_SECOND_TICK() { return TickEvent(_oneSecondTickListener); }
    TickEvent ONE_MINUTE_TICK() { return TickEvent(_oneMinuteTickListener); }
    TickEvent CUSTOM_TICK() { return TickEvent(_customTickListener); }

    // Scaled seconds since the timer was made, and of the last frame step.
    float Time() const { return static_cast<float>(_time); }
    float DeltaTime() const { return static_cast<float>(_deltaTime); }
    float TimeScale() const { return _scaleTime; }
    // Stores the larger of 0 and the value (NaN stores 0).
    void SetTimeScale(float value);
    // Unscaled seconds since the timer was made.
    float UnscaladeTime() const { return static_cast<float>(_unscaledTime); }

    // The frame step: TICK, then the second (and minute) tick and the third-of-a-second tick
    // when the clock crossed such a boundary since the previous step.
    void Update();
    // The late step: POST_TICK.
    void LateUpdate();
    // The fixed step: FIXED_TICK.
    void FixedUpdate();

    static constexpr int _minute = 60;

private:
    double GetTime() const { return _clock(); }

    ClockFunction _clock;
    Ticks _tickListener;
    Ticks _postTickListener;
    Ticks _fixedTickListener;
    Ticks _oneSecondTickListener;
    Ticks _oneMinuteTickListener;
    Ticks _customTickListener;
    int _minuting = _minute;    // second ticks counted toward the next minute tick
    double _unscaledTime = 0.0; // seconds
    double _lastTime = 0.0;     // clock reading of the previous step, milliseconds
    double _deltaTime = 0.0;    // seconds
    float _scaleTime = 1.0f;
    double _time = 0.0; // seconds
};

} // namespace Game::Core
