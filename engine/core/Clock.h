#pragma once

#include <cstdint>

namespace Engine {

// The system tick count the game reads, in milliseconds since start-up.
// Headless runs use the virtual clock, advanced only by the frame loop, so a run
// is reproducible frame for frame; the window build uses the monotonic clock.
class Clock {
public:
    static std::int64_t TickCountMs();
    // Fractional milliseconds (the virtual clock advances by 1000/60 ms per frame).
    static double PreciseMs();

    static void UseVirtual(bool on);
    static bool IsVirtual();
    static void AdvanceVirtual(double milliseconds);
    static void SetVirtual(double milliseconds);
};

} // namespace Engine
