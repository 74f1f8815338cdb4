/*
 * Answers time queries from either a virtual counter or the steady clock, chosen by a flag that
 * starts as virtual. The two run independently, so switching carries no time over from one to the
 * other.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

struct ClockState {
    bool isVirtual = true;
    double virtualMs = 0.0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& State() {
    static ClockState state;
    return state;
}

} // namespace

double Clock::PreciseMs() {
    const ClockState& state = State();
    if (state.isVirtual) return state.virtualMs;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - state.start).count();
}

std::int64_t Clock::TickCountMs() {
    return static_cast<std::int64_t>(std::floor(PreciseMs()));
}

void Clock::UseVirtual(bool on) {
    State().isVirtual = on;
}

bool Clock::IsVirtual() {
    return State().isVirtual;
}

void Clock::AdvanceVirtual(double milliseconds) {
    // Zero and negative steps are ignored; only SetVirtual can move the virtual time back.
    if (milliseconds > 0.0) State().virtualMs += milliseconds;
}

void Clock::SetVirtual(double milliseconds) {
    State().virtualMs = milliseconds;
}

} // namespace Engine
