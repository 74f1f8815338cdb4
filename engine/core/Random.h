#pragma once

#include <cstdint>

namespace Engine {

// The engine's shared random source (one per process, main thread only).
class Random {
public:
    // Integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max], both ends inclusive.
    static float Range(float min, float max);
    // Uniform value in [0, 1].
    static float Value();
    static void InitState(std::uint32_t seed);
};

} // namespace Engine
